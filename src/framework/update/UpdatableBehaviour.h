#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common {

template <class... Args>
class Delegate;

/// Receives the relay's calls through its hooks once it subscribes to them, until it unsubscribes or is destroyed,
/// also on an object that was never active. Disabling it does not unsubscribe it.
class UpdatableBehaviour : public Behaviour {
    ENGINE_TYPE(UpdatableBehaviour);

public:
    // These create the relay when there is none.

    void SubscribeUpdate();
    void SubscribeFixedUpdate();
    void SubscribeLateUpdate();

    // These do nothing once the relay is gone or the application is quitting.

    void UnsubscribeUpdate();
    void UnsubscribeFixedUpdate();
    void UnsubscribeLateUpdate();

protected:
    /// `dt` is the frame's scaled delta time, in seconds.
    virtual void OnProviderUpdate(float dt) = 0;
    virtual void OnProviderFixedUpdate() = 0;
    virtual void OnProviderLateUpdate() = 0;

private:
    /// Unsubscribes all three when this object is destroyed, whether or not it was ever created.
    void LeaveWithThisObject();

    // This object's hooks, as the relay holds them.

    Delegate<float> UpdateCallback();
    Delegate<> FixedUpdateCallback();
    Delegate<> LateUpdateCallback();

    /// Whether its tidying on destruction is tied on yet; it is, at first use.
    bool _tidiesWhenDestroyed = false;
};

} // namespace Tarnwick::Common
