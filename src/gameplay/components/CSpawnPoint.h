#pragma once

#include "framework/ecs/EntityComponent.h"

namespace Engine {
class ParticleSystem;
class WorldText;
} // namespace Engine

namespace Vantoru::Corvane::Components {

class BonusConfig;
class CUnitInfo;

/// A bonus point on the arena: the first crowd that touches it takes its bonus.
class CSpawnPoint : public Ombrix::Core::EntityComponent<CSpawnPoint> {
    ENGINE_TYPE(CSpawnPoint);

public:
    /// The point's label.
    Handle<WorldText> text;
    Handle<BonusConfig> bonus;
    /// Seconds from a use to a possible return.
    int coolDown = 0;
    /// Played at pick-up; made when the point registers without one.
    Handle<ParticleSystem> takeEffect;
    /// The turret that a turret point has prepared.
    Handle<CUnitInfo> spawnUnit;
};

} // namespace Vantoru::Corvane::Components
