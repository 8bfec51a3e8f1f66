/*
 * Describes the component to the engine under its full dotted name, with no fields to list.
 */
#include "framework/ecs/examples/components/CExampleComponent1.h"

#include "engine/content/Describe.h"

namespace Ombrix::Examples::Components {

ENGINE_DESCRIBE(CExampleComponent1, EntityComponent<CExampleComponent1>,
                "Ombrix.Examples.Components.CExampleComponent1") {}

} // namespace Ombrix::Examples::Components
