/*
 * Toggles every non-empty object listed by the registered components whenever the world's current
 * level emits; the subscription belongs to the system's lifetime.
 */
#include "gameplay/systems/CSEnvironment.h"

#include "engine/content/Describe.h"
#include "framework/managers/Managers.h"
#include "gameplay/components/LevelData.h"
#include "shell/managers/MWorld.h"

namespace Vantoru::Tressel::Systems {

using Pellworth::AppManagers::MWorld;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(CSEnvironment, OnEntitySystem, "Vantoru.Tressel.Systems.CSEnvironment") {
    type.Attribute(Ombrix::Core::RegisterAutomatically{});
}

Task<> CSEnvironment::OnSystemEnable() {
    _world = co_await ResolveAsync<MWorld>();
    _world->CurrentLevel.Subscribe([this] { Flip(); }).AddTo(LifetimeDisposables);
}

void CSEnvironment::Flip() const {
    for (const auto environment : AffectedComponents()) {
        for (const Handle<SceneObject> object : environment->environments) {
            if (object) {
                // The new state comes from the hierarchy, so an object under an inactive parent
                // counts as off and is switched on itself.
                object->SetActive(!object->ActiveInHierarchy());
            }
        }
    }
}

} // namespace Vantoru::Tressel::Systems
