/*
 * Finds or makes the one relay and passes the engine's frame, physics and after-frame callbacks on
 * to its subscribers. The handle and the alive flag are kept in RunState rather than in the
 * component, so IsAlive can answer without creating a relay.
 */
#include "framework/update/UpdateProvider.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/logging/VantoruLog.h"

namespace Tarnwick::Common {

namespace {

struct Relay {
    Handle<UpdateProvider> _curMgr;
    bool _alive = false;
};

Relay& State() {
    return RunState<Relay>();
}

/// One subscriber's failure is logged and does not keep the call from the others.
template <class... Args>
void Raise(const MulticastDelegate<Args...>& event, Args... args) {
    // Spares the copy below when nobody listens.
    if (event.Empty()) {
        return;
    }
    // A copy, since listeners may come and go during the walk.
    std::vector<Delegate<Args...>> listeners = event.Listeners();
    for (const Delegate<Args...>& listener : listeners) {
        Log::Guard([&] { listener(args...); });
    }
}

} // namespace

ENGINE_DESCRIBE(UpdateProvider, Behaviour, "Tarnwick.Common.UpdateProvider") {}

Handle<UpdateProvider> UpdateProvider::Instance() {
    Relay& relay = State();
    // The handle turns empty once the relay is destroyed, and the next call then makes another and
    // raises the flag again. After a quit the relay may still exist; it is returned here with the
    // flag left down.
    if (relay._curMgr) {
        return relay._curMgr;
    }
    Handle<UpdateProvider> found = Scene::Current().FindComponent<UpdateProvider>();
    if (found) {
        Vantoru::Utils::VantoruLog::LogError("Dont create UpdateProvider manually");
    } else {
        found = SceneObject::Create("UpdateProvider")->AddComponent<UpdateProvider>();
    }
    relay._curMgr = found;
    found->Owner().KeepAcrossScenes();
    relay._alive = true;
    return found;
}

bool UpdateProvider::IsAlive() {
    const Relay& relay = State();
    return relay._curMgr && relay._alive;
}

void UpdateProvider::EachFrame() {
    Raise(OnUpdate, Time::Delta());
}

void UpdateProvider::PhysicsStep() {
    Raise(OnFixedUpdate);
}

void UpdateProvider::AfterFrame() {
    Raise(OnLateUpdate);
}

void UpdateProvider::WhenDestroyed() {
    // Destroying a second UpdateProvider must not mark the adopted one as gone.
    if (State()._curMgr == Handle<UpdateProvider>(this)) {
        State()._alive = false;
    }
}

void UpdateProvider::WhenApplicationQuits() {
    State()._alive = false;
}

} // namespace Tarnwick::Common
