#pragma once

#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "framework/ecs/EntityComponent.h"
#include "shell/configs/MatAndColors.h"

namespace Engine {
class ParticleSystem;
class SphereCollider;
class WorldText;
} // namespace Engine

namespace Vantoru::Corvane::Components {

class CUnitInfo;

/// A crowd of armed units that moves as one body: the state that every gameplay system and the crowd views read.
class CCrowdInfo : public Ombrix::Core::EntityComponent<CCrowdInfo> {
    ENGINE_TYPE(CCrowdInfo);

public:
    /// Raised once, when the last unit dies, before the crowd's object is switched off.
    ReactiveCommand<> CrowdDied;
    /// Nothing raises it.
    ReactiveCommand<int> UnitsAdded;
    /// The text of the bonus pop-up above the crowd.
    ReactiveCommand<std::string> BonusPicked;
    /// The wanted direction of travel; its length scales the speed.
    ReactiveProperty<Vec3> MovementDirection{Vec3(0)};
    /// The living units, in formation order. Adding one makes it join; a unit at 0 health leaves.
    ReactiveCollection<Handle<CUnitInfo>> Units;
    /// Screen pixels of the label point.
    ReactiveProperty<Vec2> InfoScreenPosition{Vec2(0)};

    Handle<Transform> unitsContainer;
    Pellworth::Configs::MatAndColors crowdColors;
    /// The crowd's body; the formation sets its radius.
    Handle<SphereCollider> recruitCollider;
    /// Depth offset of the label point from the crowd's position, units.
    float zOffset = 0;
    Tween offsetTween;
    std::string userName;
    /// Seconds of reload boost left; keeps falling below zero.
    float boostTime = 0;
    /// Shown while boosted; the formation scales it to the body.
    Handle<Transform> boostFx;
    Tween circleTween;
    /// The bonus pop-up.
    Handle<WorldText> addText;
    /// Played where the crowd dies.
    Handle<ParticleSystem> deadFx;
    /// Given to each unit that joins, units.
    float attackRadius = 0;
    /// Given to each unit that joins, seconds.
    float reloadTime = 0;

    bool IsPoweredUp() const { return boostTime > 0; }
};

} // namespace Vantoru::Corvane::Components
