#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/utils/Delegate.h"

namespace Tarnwick::Common {

/// The one relay of the frame, physics-step and after-update calls, found or created on first use and kept across
/// scenes. Subscribers are called in the order they subscribed.
class UpdateProvider : public Behaviour {
    ENGINE_TYPE(UpdateProvider);

public:
    /// Adopts one that was placed in a scene, though it should not be.
    static Handle<UpdateProvider> Instance();
    /// False once the relay has been destroyed or the application has begun to quit.
    static bool IsAlive();

    // These skip a callback that is subscribed already, and remove one equal callback.

    void SubscribeUpdate(const Delegate<float>& callback) { OnUpdate.AddOnce(callback); }
    void SubscribeFixedUpdate(const Delegate<>& callback) { OnFixedUpdate.AddOnce(callback); }
    void SubscribeLateUpdate(const Delegate<>& callback) { OnLateUpdate.AddOnce(callback); }
    void UnSubscribeUpdate(const Delegate<float>& callback) { OnUpdate.Remove(callback); }
    void UnSubscribeFixedUpdate(const Delegate<>& callback) { OnFixedUpdate.Remove(callback); }
    void UnSubscribeLateUpdate(const Delegate<>& callback) { OnLateUpdate.Remove(callback); }

    /// With the frame's scaled delta time, in seconds.
    MulticastDelegate<float> OnUpdate;
    MulticastDelegate<> OnFixedUpdate;
    MulticastDelegate<> OnLateUpdate;

private:
    void EachFrame() override;
    void PhysicsStep() override;
    void AfterFrame() override;
    void WhenDestroyed() override;
    void WhenApplicationQuits() override;
};

} // namespace Tarnwick::Common
