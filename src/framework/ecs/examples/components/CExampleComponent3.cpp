/*
 * Gives a component without data its type description, so the body has no fields to add.
 */
#include "framework/ecs/examples/components/CExampleComponent3.h"

#include "engine/content/Describe.h"

namespace Ombrix::Examples::Components {

ENGINE_DESCRIBE(CExampleComponent3, EntityComponent<CExampleComponent3>,
                "Ombrix.Examples.Components.CExampleComponent3") {}

} // namespace Ombrix::Examples::Components
