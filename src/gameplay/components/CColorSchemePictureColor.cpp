/*
 * Describes the table of colours by scheme and, at creation, passes the component to the helper
 * that finds the picture to colour.
 */
#include "gameplay/components/CColorSchemePictureColor.h"

#include "engine/content/Describe.h"
#include "gameplay/components/ColorSchemePictureTargets.h"

namespace Vantoru::Pellworth::Components {

ENGINE_DESCRIBE(CColorSchemePictureColor, EntityComponent<CColorSchemePictureColor>,
                "Vantoru.Pellworth.Components.CColorSchemePictureColor") {
    type.Field("schemesColors", &CColorSchemePictureColor::schemesColors);
}

void CColorSchemePictureColor::OnComponentCreation() {
    // The sprite variant calls the same helper, so a change there affects both.
    TakePictureTargets(*this);
}

} // namespace Vantoru::Pellworth::Components
