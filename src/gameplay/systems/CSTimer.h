#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/ecs/OnComponentSystem.h"
#include "gameplay/components/CTimerInfo.h"

#include <array>
#include <string>

namespace Vantoru::Pellworth {
namespace Configs {
class CoreConfig;
}
namespace AppManagers {
class MGame;
class MWorld;
} // namespace AppManagers
} // namespace Vantoru::Pellworth

namespace Vantoru::Tressel::Systems {

/// Counts every round down from the round time; at expiry the largest crowd decides: a win when it is the
/// player's, a loss otherwise. Displays in a level show the count.
class CSTimer : public Ombrix::Core::OnComponentSystem<Components::CTimerInfo> {
    ENGINE_TYPE(CSTimer);

public:
    /// Seconds left; keeps its last value between rounds, and is -1 after an expiry.
    ReactiveProperty<int> Time{0};

    /// Whole minutes, tens of seconds and seconds, in decimal without leading zeros.
    static std::array<std::string, 3> ConvertTimeToText(int time);

private:
    Task<> OnSystemEnable() override;
    void OnComponentRegistered(Handle<Components::CTimerInfo> display) override;

    void Tick();

    Handle<Pellworth::AppManagers::MGame> _game;
    Handle<Pellworth::Configs::CoreConfig> _core;
    Handle<Pellworth::AppManagers::MWorld> _world;
    /// The running one-second stream.
    CompositeDisposable timerDisposable;
};

} // namespace Vantoru::Tressel::Systems
