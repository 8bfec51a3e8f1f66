/*
 * Describes the table of sprites by scheme; the targets and their flags are left out because
 * creation finds them on the object.
 */
#include "gameplay/components/CColorSchemePictureSprite.h"

#include "engine/content/Describe.h"
#include "gameplay/components/ColorSchemePictureTargets.h"

namespace Vantoru::Pellworth::Components {

ENGINE_DESCRIBE(CColorSchemePictureSprite, EntityComponent<CColorSchemePictureSprite>,
                "Vantoru.Pellworth.Components.CColorSchemePictureSprite") {
    type.Field("schemesSprites", &CColorSchemePictureSprite::schemesSprites);
}

void CColorSchemePictureSprite::OnComponentCreation() {
    // This may remove the component, so no later step here could count on it.
    TakePictureTargets(*this);
}

} // namespace Vantoru::Pellworth::Components
