#pragma once

#include "infosystems/systems/BaseSystemCore.h"

namespace Tarnwick::Common::InfoSystems {

template <class... Ts>
class BaseSystem;

/// An info system without info types: it only gets the relay's calls.
template <>
class BaseSystem<> : public SystemImplementation::BaseSystemCore<> {
    ENGINE_TYPE(BaseSystem);

protected:
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnFixedUpdate() {}

    void WhenCreated() final { BaseSystemCore<>::WhenCreated(); }
    void WhenEnabled() final { BaseSystemCore<>::WhenEnabled(); }

private:
    void DispatchUpdate(float dt) final { OnUpdate(dt); }
    void DispatchFixedUpdate() final { OnFixedUpdate(); }
};

/// The base of applications' info systems: `class Healing : public BaseSystem<Health, Medic>, public
/// ISystemWithUpdate`. The engine's callbacks and the announcement handling stay with the framework.
template <class... Ts>
class BaseSystem : public SystemImplementation::BaseSystemCore<Ts...> {
    using Core = SystemImplementation::BaseSystemCore<Ts...>;

protected:
    void WhenCreated() final { Core::WhenCreated(); }
    void WhenEnabled() final { Core::WhenEnabled(); }
    void OnNewInfoAdded(const SystemImplementation::InfoAnnouncement& pair) final { Core::OnNewInfoAdded(pair); }
    void OnInfoRemoved(const SystemImplementation::InfoAnnouncement& pair) final { Core::OnInfoRemoved(pair); }
};

} // namespace Tarnwick::Common::InfoSystems
