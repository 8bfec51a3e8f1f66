#include "framework/utils/CoroutineManager.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"

namespace Vantoru::Utils {

namespace {

struct Host {
    Handle<ICoroutineManager> instance;
};

ICoroutineManager& RequireHost() {
    if (!CoroutineManager::Instance()) {
        throw InvalidOperationError("There is no CoroutineManager until the first scene has loaded");
    }
    return *CoroutineManager::Instance();
}

} // namespace

ENGINE_DESCRIBE(CoroutineManager, Behaviour, "Vantoru.Utils.CoroutineManager") {}

void CoroutineManager::Init() {
    const Handle<SceneObject> object = SceneObject::Create("CoroutineManager [Kept across scenes]");
    object->KeepAcrossScenes();
    RunState<Host>().instance = object->AddComponent<CoroutineManager>();
}

Handle<ICoroutineManager> CoroutineManager::Instance() {
    return RunState<Host>().instance;
}

RoutineHandle CoroutineExtention::Run(Routine routine) {
    return RequireHost().Run(std::move(routine));
}

void CoroutineExtention::Stop(const RoutineHandle& routine) {
    RequireHost().Stop(routine);
}

} // namespace Vantoru::Utils
