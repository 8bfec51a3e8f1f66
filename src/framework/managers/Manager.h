#pragma once

#include "engine/async/Task.h"
#include "framework/logging/MBWithLog.h"

namespace Tarnwick::Common::ManagersCore {

template <class T = void>
class Manager;

/// A long-lived service of the application. It is catalogued when it is created, and registers each time it has been
/// enabled and its initialisation has finished. Subclasses use the hooks, not the engine's lifecycle callbacks.
template <>
class Manager<> : public Druskel::Utilities::MBWithLog {
    ENGINE_TYPE(Manager);

public:
    /// The type under which it registers.
    virtual const TypeInfo& RegisteredType() const = 0;

protected:
    /// Resolves dependencies, reads configuration and binds data.
    virtual Task<> ManagerInitialization() { co_return; }
    virtual void OnManagerDisable() {}

    /// For an initialisation that cannot succeed. The manager stays catalogued, so those who wait for it time out.
    void AbortRegistration();
    /// For an initialisation that waited for others: true when every one of them came; otherwise logs `error` and
    /// aborts the registration.
    template <class... Dependencies>
    bool AbortUnlessResolved(std::string_view error, const Dependencies&... dependencies) {
        if ((static_cast<bool>(dependencies) && ...)) {
            return true;
        }
        LogError(error);
        AbortRegistration();
        return false;
    }
    /// Registers now instead of after the initialisation.
    void ForceRegistration();

    void WhenConstructed() override;
    void Reset() override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    /// Cleared when the manager is disabled or aborts.
    CompositeDisposable LifetimeDisposables;

private:
    void Register();
    void Unregister();

    bool _skipRegistrationOnEnable = false;
};

/// T is the concrete manager class itself.
template <class T>
class Manager : public Manager<> {
public:
    const TypeInfo& RegisteredType() const final { return TypeOf<T>(); }
};

} // namespace Tarnwick::Common::ManagersCore
