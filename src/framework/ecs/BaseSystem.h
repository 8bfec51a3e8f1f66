#pragma once

#include "engine/async/Cancellation.h"
#include "framework/ecs/SystemAttributes.h"
#include "framework/logging/MBWithLog.h"

namespace Ombrix::Core {

/// Behaviour of the entity-component-system. It initialises each time it is enabled and gets its per-frame hooks only
/// once that has finished. Subclasses use the hooks, not the engine's callbacks.
class BaseSystem : public Druskel::Utilities::MBWithLog {
    ENGINE_TYPE(BaseSystem);

public:
    /// The load hook: adds every registered system type that is marked for it, in the order of registration.
    static void RegisterAutomatically();

    /// Keeps its value while the system is disabled.
    ReadOnlyReactiveProperty<bool> Initialized() const { return _initialized; }
    const std::vector<std::string>& Tags() const { return _tags; }

protected:
    /// Awaited during the initialisation: the place to resolve managers and contracts.
    virtual Task<> OnSystemEnable() { co_return; }
    virtual void OnSystemDisable() {}
    virtual void OnSystemUpdate() {}
    virtual void OnSystemFixedUpdate() {}
    virtual void OnSystemLateUpdate() {}

    /// For the bases below this one: runs after `OnSystemEnable`, just before the system counts as initialised.
    virtual void CompleteInitialization(const CancellationToken& /*token*/) {}

    void WhenConstructed() override;
    void Reset() override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void FirstFrame() override;
    void EachFrame() override;
    void PhysicsStep() override;
    void AfterFrame() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    /// Cleared when the system is disabled.
    CompositeDisposable LifetimeDisposables;

private:
    Task<> Initialization(CancellationToken token);
    void CheckForDependentSystems() const;

    std::vector<std::string> _tags;
    ReactiveProperty<bool> _initialized;
    std::optional<CancellationSource> _initializationCT;
};

} // namespace Ombrix::Core
