#include "gameplay/components/CColorSchemePictureSprite.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"

namespace Vantoru::Pellworth::Components {

ENGINE_DESCRIBE(CColorSchemePictureSprite, EntityComponent<CColorSchemePictureSprite>,
                "Vantoru.Pellworth.Components.CColorSchemePictureSprite") {
    type.Field("schemesSprites", &CColorSchemePictureSprite::schemesSprites);
}

void CColorSchemePictureSprite::OnComponentCreation() {
    targetImage = GetComponent<Image>();
    imageVariant = static_cast<bool>(targetImage);
    targetSpriteRenderer = GetComponent<SpriteRenderer>();
    spriteRendererVariant = static_cast<bool>(targetSpriteRenderer);
    if (!imageVariant && !spriteRendererVariant) {
        LogError(fmt::format("[CColorSchemePictureSprite]: {} holds neither a UI image nor a 2D sprite renderer",
                             Owner().Name()));
        Destroy(Handle<Object>(this));
    }
}

} // namespace Vantoru::Pellworth::Components
