/*
 * Connects a component to the shared relay by handing it delegates bound to the component's own
 * hooks. The first subscription of any kind also arranges that destruction takes all three
 * delegates off the relay again. Unsubscribing builds a fresh delegate, which still matches the
 * stored one because equality goes by object and method.
 */
#include "framework/update/UpdatableBehaviour.h"

#include "engine/content/Describe.h"
#include "engine/reactive/Disposable.h"
#include "framework/update/UpdateProvider.h"

#include <utility>

namespace Tarnwick::Common {

ENGINE_DESCRIBE(UpdatableBehaviour, Behaviour, "Tarnwick.Common.UpdatableBehaviour") {
    type.Abstract();
}

Delegate<float> UpdatableBehaviour::UpdateCallback() {
    return {*this, &UpdatableBehaviour::OnProviderUpdate, "OnProviderUpdate"};
}

Delegate<> UpdatableBehaviour::FixedUpdateCallback() {
    return {*this, &UpdatableBehaviour::OnProviderFixedUpdate, "OnProviderFixedUpdate"};
}

Delegate<> UpdatableBehaviour::LateUpdateCallback() {
    return {*this, &UpdatableBehaviour::OnProviderLateUpdate, "OnProviderLateUpdate"};
}

void UpdatableBehaviour::SubscribeUpdate() {
    UpdateProvider::Instance()->SubscribeUpdate(UpdateCallback());
    LeaveWithThisObject();
}

void UpdatableBehaviour::SubscribeFixedUpdate() {
    UpdateProvider::Instance()->SubscribeFixedUpdate(FixedUpdateCallback());
    LeaveWithThisObject();
}

void UpdatableBehaviour::SubscribeLateUpdate() {
    UpdateProvider::Instance()->SubscribeLateUpdate(LateUpdateCallback());
    LeaveWithThisObject();
}

void UpdatableBehaviour::UnsubscribeUpdate() {
    // Instance() makes a new relay when the old one is destroyed, so without this check an object
    // torn down late would create one just to leave it.
    if (UpdateProvider::IsAlive()) {
        UpdateProvider::Instance()->UnSubscribeUpdate(UpdateCallback());
    }
}

void UpdatableBehaviour::UnsubscribeFixedUpdate() {
    if (UpdateProvider::IsAlive()) {
        UpdateProvider::Instance()->UnSubscribeFixedUpdate(FixedUpdateCallback());
    }
}

void UpdatableBehaviour::UnsubscribeLateUpdate() {
    if (UpdateProvider::IsAlive()) {
        UpdateProvider::Instance()->UnSubscribeLateUpdate(LateUpdateCallback());
    }
}

void UpdatableBehaviour::LeaveWithThisObject() {
    // The flag is never reset: subscribing to update and then to late update ties one disposable,
    // which covers both, since removing a delegate that is not there changes nothing.
    if (std::exchange(_tidiesWhenDestroyed, true)) {
        return;
    }
    // Tied to the destruction itself: a component on an object that was never active gets no `WhenDestroyed`.
    Disposable::Create([this] {
        UnsubscribeUpdate();
        UnsubscribeFixedUpdate();
        UnsubscribeLateUpdate();
    }).AddTo(*this);
}

} // namespace Tarnwick::Common
