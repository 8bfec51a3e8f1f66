/*
 * Describes the one list of scene objects that are switched together when the level changes.
 */
#include "gameplay/components/CEnvironment.h"

#include "engine/content/Describe.h"

namespace Vantoru::Tressel::Components {

ENGINE_DESCRIBE(CEnvironment, EntityComponent<CEnvironment>, "Vantoru.Tressel.Components.CEnvironment") {
    type.Field("environments", &CEnvironment::environments);
}

} // namespace Vantoru::Tressel::Components
