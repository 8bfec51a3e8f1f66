#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"
#include "infosystems/infos/Infos.h"

namespace Tarnwick::Common::InfoSystems::InfoImplementation {

template <class T>
class BaseInfoCore;

/// An info: data that registers in `Infos` while it is enabled.
template <>
class BaseInfoCore<void> : public Behaviour {
    ENGINE_TYPE(BaseInfoCore);

public:
    /// Ends with the info's disabling: its pending registration and the systems' deferred calls for it.
    CompositeDisposable LifetimeDisposables;

protected:
    /// Logs each engine callback, but the after-update one, that `type` itself declares.
    static void CheckDeclaredCallbacks(const TypeInfo& type);
};

/// Registers under T, the concrete info class itself, once its enabling step has completed. Subclasses use
/// `OnInfoEnable` and `OnCreate`.
template <class T>
class BaseInfoCore : public BaseInfoCore<void> {
public:
    static InfoList<T> GetAllInfos() {
        const Handle<SystemImplementation::Infos> infos = SystemImplementation::Infos::Instance();
        return infos ? infos->template GetInfosOfType<T>() : InfoList<T>();
    }

protected:
    /// The info joins its list when this completes; a failure keeps it out and reaches the log.
    virtual Task<> OnInfoEnable() { co_return; }
    virtual void OnCreate() {}

    void WhenConstructed() override { CheckDeclaredCallbacks(TypeOf<T>()); }

    void WhenCreated() override {
        _infos = SystemImplementation::Infos::Instance();
        OnCreate();
    }

    void FirstFrame() override {}

    void WhenEnabled() override {
        OnInfoEnable().Then([this] { Register(); }).AddTo(LifetimeDisposables);
    }

    void WhenDisabled() override {
        LifetimeDisposables.Clear();
        if (_infos && _nodeInContainer) {
            _infos->RemoveInfo(static_cast<T&>(*this), std::exchange(_nodeInContainer, nullptr));
        }
    }

    void WhenDestroyed() override {}

private:
    void Register() {
        if (_infos && IsActiveAndEnabled()) {
            _infos->AddInfo(static_cast<T&>(*this), _nodeInContainer);
        }
    }

    Handle<SystemImplementation::Infos> _infos;
    SystemImplementation::InfoListCore::NodePtr _nodeInContainer;
};

} // namespace Tarnwick::Common::InfoSystems::InfoImplementation
