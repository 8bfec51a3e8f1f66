/*
 * Keeps one component across scenes and forwards routines to it for callers that are no component
 * themselves. Init has to run before the first Run or Stop, which look the host up once and then
 * reuse that binding.
 */
#include "framework/utils/CoroutineManager.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"

namespace Vantoru::Utils {

namespace {

struct Host {
    Handle<ICoroutineManager> _instance;
};

/// What `CoroutineExtention` took at its first use after the host was made.
struct Binding {
    Handle<ICoroutineManager> _coroutineManager;
    bool _initialized = false;
};

ICoroutineManager& BoundHost() {
    Binding& binding = RunState<Binding>();
    // The flag is set only after a host was found, so a call that came too early throws but leaves
    // a later one free to succeed. Once bound, another Init would not move the binding.
    if (!binding._initialized) {
        if (!CoroutineManager::Instance()) {
            throw InvalidOperationError("There is no CoroutineManager until the first scene has loaded");
        }
        binding._coroutineManager = CoroutineManager::Instance();
        binding._initialized = true;
    }
    return *binding._coroutineManager;
}

} // namespace

ENGINE_DESCRIBE(CoroutineManager, Behaviour, "Vantoru.Utils.CoroutineManager") {}

void CoroutineManager::Init() {
    const Handle<SceneObject> object = SceneObject::Create("CoroutineManager [Kept across scenes]");
    object->KeepAcrossScenes();
    RunState<Host>()._instance = object->AddComponent<CoroutineManager>();
}

Handle<ICoroutineManager> CoroutineManager::Instance() {
    return RunState<Host>()._instance;
}

RoutineHandle CoroutineExtention::Run(Routine routine) {
    return BoundHost().Run(std::move(routine));
}

void CoroutineExtention::Stop(const RoutineHandle& routine) {
    BoundHost().Stop(routine);
}

} // namespace Vantoru::Utils
