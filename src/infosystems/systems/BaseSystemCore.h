#pragma once

#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/update/UpdatableBehaviour.h"
#include "infosystems/infos/BaseInfoCore.h"
#include "infosystems/systems/InfoPosition.h"

#include <tuple>

namespace Tarnwick::Common::InfoSystems::SystemImplementation {

template <class... Ts>
class BaseSystemCore;

/// An info system: a behaviour that acts on the infos of up to five types. It gets the relay's calls that its marker
/// interfaces ask for, and each time it is enabled it first runs its enabling step: until that has completed, the
/// registrations of infos wait while removals and relay calls are dropped. Disabling ends its registrations and
/// removals but not its relay calls.
template <>
class BaseSystemCore<> : public UpdatableBehaviour {
    ENGINE_TYPE(BaseSystemCore);

protected:
    /// Completes before the system counts as initialised; a failure keeps it from running and reaches the log.
    virtual Task<> OnSystemEnable() { co_return; }
    /// Runs before the registry and the info types are set.
    virtual void OnCreate() {}
    virtual void OnSystemDisable() {}
    virtual void OnLateUpdate() {}

    /// True once the enabling step has completed; it stays so while the system is disabled.
    ReadOnlyReactiveProperty<bool> Initialized() const { return _initialized; }
    bool IsInitialized() const { return _initialized.Value(); }

    void WhenConstructed() override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() final;

    void OnProviderUpdate(float dt) final;
    void OnProviderFixedUpdate() final;
    void OnProviderLateUpdate() final;

    /// The relay's calls once the system runs, for the bases below to pass on with or without lists.
    virtual void DispatchUpdate(float dt) = 0;
    virtual void DispatchFixedUpdate() = 0;

    /// Ends the registry's announcements to this system; cleared when it is disabled.
    CompositeDisposable LifetimeDisposables;

private:
    Task<> EnablingStep();

    ReactiveProperty<bool> _initialized{false};
    bool _withUpdate = false;
    bool _withFixedUpdate = false;
    bool _withLateUpdate = false;
};

/// The system of the info types Ts, one to five; a type may stand at two positions. Position J has the hooks
/// `OnInfo<J>Registered` and `OnInfo<J>Removed`.
template <class... Ts>
class BaseSystemCore : public BaseSystemCore<>, public InfoPositions<std::index_sequence_for<Ts...>, Ts...> {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5, "An info system has one to five info types");

public:
    static constexpr std::size_t Arity = sizeof...(Ts);

    template <std::size_t J>
    using InfoTypeAt = std::tuple_element_t<J, std::tuple<Ts...>>;

protected:
    /// Each frame, with the registry's own lists in type order.
    virtual void OnUpdate(float /*dt*/, InfoList<Ts>... /*lists*/) {}
    /// Each physics step, with the registry's own lists in type order.
    virtual void OnFixedUpdate(InfoList<Ts>... /*lists*/) {}

    /// Which of the positions an announced info stands at, by its exact type; active infos only. Activity is asked
    /// at each position, since a hook of an earlier one may switch the info off.
    virtual void OnNewInfoAdded(const InfoAnnouncement& pair) {
        ForEachPosition([&]<std::size_t J>() {
            if (pair.Type == &TypeOf<InfoTypeAt<J>>() && pair.Info && pair.Info->Owner().ActiveInHierarchy()) {
                Announce<J>(pair.Info, true);
            }
        });
    }

    virtual void OnInfoRemoved(const InfoAnnouncement& pair) {
        ForEachPosition([&]<std::size_t J>() {
            if (pair.Type == &TypeOf<InfoTypeAt<J>>()) {
                Announce<J>(pair.Info, false);
            }
        });
    }

    Handle<Infos> InfosContainer() const { return _infosContainer; }

    /// The types of the positions, as far as the system has them.
    static const TypeInfo& T0Type() { return TypeOf<InfoTypeAt<0>>(); }
    static const TypeInfo& T1Type()
        requires(Arity > 1)
    {
        return TypeOf<InfoTypeAt<1>>();
    }
    static const TypeInfo& T2Type()
        requires(Arity > 2)
    {
        return TypeOf<InfoTypeAt<2>>();
    }
    static const TypeInfo& T3Type()
        requires(Arity > 3)
    {
        return TypeOf<InfoTypeAt<3>>();
    }
    static const TypeInfo& T4Type()
        requires(Arity > 4)
    {
        return TypeOf<InfoTypeAt<4>>();
    }

    /// The registry's own lists of those types, fetched at every read; empty once the registry is gone.
    auto Info0List() const { return InfoListAt<0>(); }
    auto Info1List() const
        requires(Arity > 1)
    {
        return InfoListAt<1>();
    }
    auto Info2List() const
        requires(Arity > 2)
    {
        return InfoListAt<2>();
    }
    auto Info3List() const
        requires(Arity > 3)
    {
        return InfoListAt<3>();
    }
    auto Info4List() const
        requires(Arity > 4)
    {
        return InfoListAt<4>();
    }

    void WhenCreated() override {
        BaseSystemCore<>::WhenCreated();
        _infosContainer = Infos::Instance();
    }

    void WhenEnabled() override {
        BaseSystemCore<>::WhenEnabled();
        if (!_infosContainer) {
            return;
        }
        RegisterExisting<0>();
        _infosContainer->NewInfoAdded.Subscribe([this](const InfoAnnouncement& pair) { HearAdded(pair); })
            .AddTo(LifetimeDisposables);
        _infosContainer->InfoRemoved.Subscribe([this](const InfoAnnouncement& pair) { HearRemoved(pair); })
            .AddTo(LifetimeDisposables);
        ForEachPosition([&]<std::size_t J>() {
            if constexpr (J > 0) {
                RegisterExisting<J>();
            }
        });
    }

    void DispatchUpdate(float dt) final {
        CallWithLists([&](auto... lists) { OnUpdate(dt, lists...); });
    }
    void DispatchFixedUpdate() final {
        CallWithLists([&](auto... lists) { OnFixedUpdate(lists...); });
    }

private:
    template <std::size_t J>
    InfoList<InfoTypeAt<J>> InfoListAt() const {
        return _infosContainer ? _infosContainer->template GetInfosOfType<InfoTypeAt<J>>() : InfoList<InfoTypeAt<J>>();
    }

    template <class Visit>
    static void ForEachPosition(Visit visit) {
        [&]<std::size_t... Js>(std::index_sequence<Js...>) {
            (visit.template operator()<Js>(), ...);
        }(std::index_sequence_for<Ts...>());
    }

    template <class Call>
    void CallWithLists(Call call) const {
        [&]<std::size_t... Js>(std::index_sequence<Js...>) {
            call(InfoListAt<Js>()...);
        }(std::index_sequence_for<Ts...>());
    }

    template <std::size_t J>
    void Announce(Handle<InfoImplementation::BaseInfoCore<void>> info, bool registered) {
        using Position = InfoPosition<J, InfoTypeAt<J>>;
        auto& typed = static_cast<InfoTypeAt<J>&>(*info);
        registered ? Position::Registered(*this, typed) : Position::Removed(*this, typed);
    }

    /// Calls `action` once the system is initialised, at once if it is. The wait belongs to the info.
    template <class Action>
    void WhenInitialized(InfoImplementation::BaseInfoCore<void>& info, Action action) {
        if (IsInitialized()) {
            action();
            return;
        }
        const Handle<BaseSystemCore> self(this);
        Initialized()
            .First([](bool initialized) { return initialized; })
            .Subscribe([self, action] {
                if (self) {
                    action();
                }
            })
            .AddTo(info.LifetimeDisposables);
    }

    template <std::size_t J>
    void RegisterExisting() {
        for (InfoTypeAt<J>& info : InfoListAt<J>()) {
            if (!info.Owner().ActiveInHierarchy()) {
                continue;
            }
            const Handle<InfoImplementation::BaseInfoCore<void>> handle(info);
            WhenInitialized(info, [this, handle] {
                if (handle && handle->Owner().ActiveInHierarchy()) {
                    Announce<J>(handle, true);
                }
            });
        }
    }

    void HearAdded(const InfoAnnouncement& pair) {
        if (pair.Info) {
            WhenInitialized(*pair.Info, [this, pair] { OnNewInfoAdded(pair); });
        }
    }

    void HearRemoved(const InfoAnnouncement& pair) {
        if (IsInitialized() && pair.Info) {
            OnInfoRemoved(pair);
        }
    }

    Handle<Infos> _infosContainer;
};

} // namespace Tarnwick::Common::InfoSystems::SystemImplementation
