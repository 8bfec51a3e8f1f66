/*
 * Switches a component on and off and guards the start of its routines; the scene then decides
 * whether it runs.
 */
#include "engine/scene/Behaviour.h"

#include "engine/content/Describe.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Engine {

ENGINE_DESCRIBE(Behaviour, Component, "Engine.Behaviour") {
    type.Abstract();
    type.Field("enabled", &Behaviour::_enabled);
}

void Behaviour::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) {
        if (!enabled) {
            // Needed here, because the scene clears routines only for an inactive object or a
            // dying component, not for a disabled one.
            StopAllRoutines();
        }
        Scene::Current().RefreshActivity(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!Owner().ActiveInHierarchy() || _dying) {
        Log::Error("{} cannot start a routine: '{}' is inactive", Type().FullName(), Owner().Path());
        return {};
    }
    return std::move(routine).Start(_routines, this);
}

} // namespace Engine
