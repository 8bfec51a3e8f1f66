#pragma once

#include "framework/ecs/Entity.h"
#include "framework/logging/MBWithLog.h"

namespace Ombrix::Core {

template <class T = void>
class EntityComponent;

/// Data for the systems. Subclasses use the hooks, not the engine's callbacks.
template <>
class EntityComponent<> : public Druskel::Utilities::MBWithLog {
    ENGINE_TYPE(EntityComponent);

public:
    /// Empty until the component's first frame.
    Handle<Core::Entity> Entity() const { return _parentEntity; }

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    /// Where systems put what they start for this component. Cleared when it is disabled.
    CompositeDisposable LifetimeDisposables;

protected:
    static std::vector<Handle<Core::Entity>> EntitiesWith(const TypeInfo& componentType);

    virtual void OnComponentCreation() {}
    virtual void OnComponentEnable() {}
    virtual void OnComponentDisable() {}

    void WhenConstructed() override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void FirstFrame() override;
    void WhenDisabled() override;

private:
    void FlagEntity() const;

    Handle<Core::Entity> _parentEntity;
};

/// T is the concrete component class itself.
template <class T>
class EntityComponent : public EntityComponent<> {
public:
    /// The registered entities on which exactly T is enabled.
    static std::vector<Handle<Core::Entity>> GetAllEntities() { return EntitiesWith(TypeOf<T>()); }
};

} // namespace Ombrix::Core
