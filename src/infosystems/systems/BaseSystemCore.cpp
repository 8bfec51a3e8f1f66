/*
 * Lets the relay's calls through to an info system under two conditions: the marker interface
 * found at creation, and an enabling step that has completed. Each enabling resets the initialised
 * flag and starts the step, which sets the flag at its end.
 */
#include "infosystems/systems/BaseSystemCore.h"

#include "engine/content/Describe.h"
#include "framework/utils/ProhibitedCallbacks.h"
#include "infosystems/systems/ISystemWithFixedUpdate.h"
#include "infosystems/systems/ISystemWithLateUpdate.h"
#include "infosystems/systems/ISystemWithUpdate.h"

namespace Tarnwick::Common::InfoSystems::SystemImplementation {

namespace {

constexpr CallbackSet Prohibited{Callback::WhenCreated,  Callback::WhenEnabled, Callback::FirstFrame,
                                 Callback::EachFrame,    Callback::PhysicsStep, Callback::WhenDisabled,
                                 Callback::WhenDestroyed};

} // namespace

ENGINE_DESCRIBE(BaseSystemCore<>, UpdatableBehaviour,
                "Tarnwick.Common.InfoSystems.SystemImplementation.BaseSystemCore") {
    type.Abstract();
}

void BaseSystemCore<>::WhenConstructed() {
    for (const auto method : ProhibitedCallbacks::DeclaredBy(Type(), Prohibited)) {
        Log::Error("[BaseSystem]: Prohibited method declared! BaseSystem = {}; methodName = {}", Type().FullName(),
                   method);
    }
}

void BaseSystemCore<>::WhenCreated() {
    // The marker interfaces are unrelated to this class, so only the run-time type shows which
    // were asked for; the flags keep the answer for the calls that follow.
    if (dynamic_cast<ISystemWithUpdate*>(this)) {
        _withUpdate = true;
        SubscribeUpdate();
    }
    if (dynamic_cast<ISystemWithFixedUpdate*>(this)) {
        _withFixedUpdate = true;
        SubscribeFixedUpdate();
    }
    if (dynamic_cast<ISystemWithLateUpdate*>(this)) {
        _withLateUpdate = true;
        SubscribeLateUpdate();
    }
    OnCreate();
}

void BaseSystemCore<>::WhenEnabled() {
    // Must precede the step, which ends by setting the flag; in the reverse order, the result of a
    // step that completes at once would be overwritten.
    _initialized.SetValue(false);
    EnablingStep();
}

void BaseSystemCore<>::WhenDisabled() {
    // The hook runs while the subscriptions to the registry still exist.
    OnSystemDisable();
    LifetimeDisposables.Clear();
}

void BaseSystemCore<>::OnProviderUpdate(float dt) {
    if (_withUpdate && IsInitialized()) {
        DispatchUpdate(dt);
    }
}

void BaseSystemCore<>::OnProviderFixedUpdate() {
    if (_withFixedUpdate && IsInitialized()) {
        DispatchFixedUpdate();
    }
}

void BaseSystemCore<>::OnProviderLateUpdate() {
    if (_withLateUpdate && IsInitialized()) {
        OnLateUpdate();
    }
}

Task<> BaseSystemCore<>::EnablingStep() {
    co_await OnSystemEnable();
    _initialized.SetValue(true);
}

} // namespace Tarnwick::Common::InfoSystems::SystemImplementation
