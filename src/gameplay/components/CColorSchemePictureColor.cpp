#include "gameplay/components/CColorSchemePictureColor.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"

namespace Vantoru::Pellworth::Components {

ENGINE_DESCRIBE(CColorSchemePictureColor, EntityComponent<CColorSchemePictureColor>,
                "Vantoru.Pellworth.Components.CColorSchemePictureColor") {
    type.Field("schemesColors", &CColorSchemePictureColor::schemesColors);
}

void CColorSchemePictureColor::OnComponentCreation() {
    targetImage = GetComponent<Image>();
    imageVariant = static_cast<bool>(targetImage);
    targetSpriteRenderer = GetComponent<SpriteRenderer>();
    spriteRendererVariant = static_cast<bool>(targetSpriteRenderer);
    if (!imageVariant && !spriteRendererVariant) {
        LogError(fmt::format("[CColorSchemePictureColor]: {} holds neither a UI image nor a 2D sprite renderer",
                             Owner().Name()));
        Destroy(Handle<Object>(this));
    }
}

} // namespace Vantoru::Pellworth::Components
