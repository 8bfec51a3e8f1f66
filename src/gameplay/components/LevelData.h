#pragma once

#include "engine/reactive/ReactiveCollection.h"
#include "framework/logging/MBWithLog.h"
#include "gameplay/components/BonusesDictionary.h"

#include <vector>

namespace Vantoru::Corvane::Components {
class CCrowdInfo;
class CSpawnPoint;
} // namespace Vantoru::Corvane::Components

namespace Vantoru::Pellworth::DataContainers {

/// The root of a level template. A level is one of these with the arena and its entities below it.
class LevelData : public Druskel::Utilities::MBWithLog {
    ENGINE_TYPE(LevelData);

public:
    /// Pick-ups left, by bonus type; a type without an entry can be taken once and does not return.
    BonusesDictionary& BonusLimitation() { return _bonusLimitation; }
    /// The registered crowds, in the order of registration.
    ReactiveCollection<Handle<Corvane::Components::CCrowdInfo>>& CrowdsList() { return _crowdsList; }
    /// The bonus points that can be taken now.
    std::vector<Handle<Corvane::Components::CSpawnPoint>>& ActivePointsList() { return _activePointsList; }
    /// Where bullets, turrets, wrecks, dead units and effects of the level are placed, so that they go with it.
    Handle<Transform> BulletsContainer() const { return _bulletsContainer; }
    /// The arena's ground, 10 units across at scale 1.
    Handle<Transform> Plane() const { return _plane; }
    /// Half the arena's width from its centre at the world origin, units; 0 without a plane.
    float HalfSize() const;

private:
    BonusesDictionary _bonusLimitation;
    ReactiveCollection<Handle<Corvane::Components::CCrowdInfo>> _crowdsList;
    std::vector<Handle<Corvane::Components::CSpawnPoint>> _activePointsList;
    Handle<Transform> _bulletsContainer;
    Handle<Transform> _plane;
};

} // namespace Vantoru::Pellworth::DataContainers
