#include "framework/update/UpdatableBehaviour.h"

#include "engine/content/Describe.h"
#include "framework/update/UpdateProvider.h"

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
}

void UpdatableBehaviour::SubscribeFixedUpdate() {
    UpdateProvider::Instance()->SubscribeFixedUpdate(FixedUpdateCallback());
}

void UpdatableBehaviour::SubscribeLateUpdate() {
    UpdateProvider::Instance()->SubscribeLateUpdate(LateUpdateCallback());
}

void UpdatableBehaviour::UnsubscribeUpdate() {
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

void UpdatableBehaviour::WhenDestroyed() {
    UnsubscribeUpdate();
    UnsubscribeFixedUpdate();
    UnsubscribeLateUpdate();
}

} // namespace Tarnwick::Common
