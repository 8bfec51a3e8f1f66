#include "framework/update/UpdatableBehaviour.h"

#include "engine/content/Describe.h"
#include "framework/update/UpdateProvider.h"

namespace Tarnwick::Common {

ENGINE_DESCRIBE(UpdatableBehaviour, Behaviour, "Tarnwick.Common.UpdatableBehaviour") {
    type.Abstract();
}

void UpdatableBehaviour::SubscribeUpdate() {
    UpdateProvider::Instance()->SubscribeUpdate({*this, &UpdatableBehaviour::OnProviderUpdate, "OnProviderUpdate"});
}

void UpdatableBehaviour::SubscribeFixedUpdate() {
    UpdateProvider::Instance()->SubscribeFixedUpdate(
        {*this, &UpdatableBehaviour::OnProviderFixedUpdate, "OnProviderFixedUpdate"});
}

void UpdatableBehaviour::SubscribeLateUpdate() {
    UpdateProvider::Instance()->SubscribeLateUpdate(
        {*this, &UpdatableBehaviour::OnProviderLateUpdate, "OnProviderLateUpdate"});
}

void UpdatableBehaviour::UnsubscribeUpdate() {
    if (UpdateProvider::IsAlive()) {
        UpdateProvider::Instance()->UnSubscribeUpdate(
            {*this, &UpdatableBehaviour::OnProviderUpdate, "OnProviderUpdate"});
    }
}

void UpdatableBehaviour::UnsubscribeFixedUpdate() {
    if (UpdateProvider::IsAlive()) {
        UpdateProvider::Instance()->UnSubscribeFixedUpdate(
            {*this, &UpdatableBehaviour::OnProviderFixedUpdate, "OnProviderFixedUpdate"});
    }
}

void UpdatableBehaviour::UnsubscribeLateUpdate() {
    if (UpdateProvider::IsAlive()) {
        UpdateProvider::Instance()->UnSubscribeLateUpdate(
            {*this, &UpdatableBehaviour::OnProviderLateUpdate, "OnProviderLateUpdate"});
    }
}

void UpdatableBehaviour::WhenDestroyed() {
    UnsubscribeUpdate();
    UnsubscribeFixedUpdate();
    UnsubscribeLateUpdate();
}

} // namespace Tarnwick::Common
