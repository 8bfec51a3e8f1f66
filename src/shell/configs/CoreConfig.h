#pragma once

#include "engine/content/Asset.h"
#include "engine/render/particles/ParticleSystem.h"
#include "shell/configs/MatAndColors.h"

#include <vector>

namespace Vantoru::Corvane::Components {
class CUnitInfo;
}

namespace Vantoru::Tressel::Components {
class CDestroyedTower;
}

namespace Vantoru::Pellworth::Configs {

/// The tuning of a round: speeds, radii, the crowd's rings, bots, camera limits, colours, rewards.
class CoreConfig : public Asset {
    ENGINE_TYPE(CoreConfig);

public:
    /// Shown on the win screen and credited on the way back to the lobby, by 0-based level; the last entry serves
    /// every later level.
    const std::vector<int>& LevelRewards() const { return _levelRewards; }
    /// The entry for that level, the last one past the end, and 0 when there is none.
    int GetLevelReward(int level) const;
    /// The rate-us prompt comes every this many levels; 0 never.
    int RateUsFrequency() const { return _rateUsFrequency; }
    int NotificationsPermissionLevel() const { return _notificationsPermissionLevel; }
    /// The unit that bonus points add to a crowd.
    Handle<Corvane::Components::CUnitInfo> UnitPref() const { return _unitPref; }
    /// The turret that a bonus point raises.
    Handle<Corvane::Components::CUnitInfo> TurrelPref() const { return _turrelPref; }
    /// The wreck of a destroyed turret.
    Handle<Tressel::Components::CDestroyedTower> TurrelDeathPref() const { return _turrelDeathPref; }

    /// Unit count at which the camera's field of view reaches `MaxCamSize`.
    float MaxUnitsCamSize() const { return _maxUnitsCamSize; }
    /// Widest field of view, degrees.
    float MaxCamSize() const { return _maxCamSize; }
    /// Of a crowd, units per second.
    float BaseSpeed() const { return _baseSpeed; }
    /// Of a unit turning, degrees per second.
    float RotationSpeed() const { return _rotationSpeed; }
    /// Kept from the arena's edge, units.
    float WallOffset() const { return _wallOffset; }
    /// Between the rings of a crowd, units.
    float CrowdRadius() const { return _crowdRadius; }
    /// How many units the inner ring holds; each further ring holds more.
    int CrowdUnitsBase() const { return _crowdUnitsBase; }
    /// Units per second.
    float BulletSpeed() const { return _bulletSpeed; }
    /// Seconds between a wandering bot's changes of direction.
    float DirectionChangeTime() const { return _directionChangeTime; }
    /// Distance, units, within which a bot decides to fight or flee.
    float MinFightRadius() const { return _minFightRadius; }
    /// Units a bot crowd must be ahead by to fight.
    int FightDifference() const { return _fightDifference; }
    /// Of the bot crowds; never empty.
    const std::vector<std::string>& Names() const { return _names; }
    const std::vector<MatAndColors>& PlayerSetups() const { return _playerSetups; }
    const std::vector<MatAndColors>& BotSetups() const { return _botSetups; }
    /// Seconds from a unit's death to its removal.
    float DeathTime() const { return _deathTime; }
    /// Played where a unit dies.
    Handle<ParticleSystem> FxPref() const { return _fxPref; }
    /// Seconds that a round lasts.
    int RoundTime() const { return _roundTime; }
    /// Played where a bonus is taken.
    Handle<ParticleSystem> BonusTakeEffect() const { return _bonusTakeEffect; }

    /// One of `Names`, drawn uniformly. Throws `std::out_of_range` when there are none.
    const std::string& GetRandomName() const;

private:
    void Validate() override;

    std::vector<int> _levelRewards;
    int _rateUsFrequency = 5;
    int _notificationsPermissionLevel = 1;
    Handle<Corvane::Components::CUnitInfo> _unitPref;
    Handle<Corvane::Components::CUnitInfo> _turrelPref;
    Handle<Tressel::Components::CDestroyedTower> _turrelDeathPref;
    float _maxUnitsCamSize = 30;
    float _maxCamSize = 70;
    float _baseSpeed = 5;
    float _rotationSpeed = 180;
    float _wallOffset = 2;
    float _crowdRadius = 1;
    int _crowdUnitsBase = 6;
    float _bulletSpeed = 15;
    float _directionChangeTime = 3;
    float _minFightRadius = 2;
    int _fightDifference = 2;
    std::vector<std::string> _names{"player_one", "player_two", "player_three", "player_four"};
    std::vector<MatAndColors> _playerSetups;
    std::vector<MatAndColors> _botSetups;
    float _deathTime = 0.4F;
    Handle<ParticleSystem> _fxPref;
    int _roundTime = 60;
    Handle<ParticleSystem> _bonusTakeEffect;
};

} // namespace Vantoru::Pellworth::Configs
