/*
 * Describes the component under its dotted name; the number it holds is not a described field.
 */
#include "framework/ecs/examples/components/CExampleComponent2.h"

#include "engine/content/Describe.h"

namespace Ombrix::Examples::Components {

ENGINE_DESCRIBE(CExampleComponent2, EntityComponent<CExampleComponent2>,
                "Ombrix.Examples.Components.CExampleComponent2") {}

} // namespace Ombrix::Examples::Components
