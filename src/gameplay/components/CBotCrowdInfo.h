#pragma once

#include "framework/ecs/EntityComponent.h"

namespace Vantoru::Corvane::Components {

class CCrowdInfo;

/// Marks a crowd as a bot and holds its steering state.
class CBotCrowdInfo : public Ombrix::Core::EntityComponent<CBotCrowdInfo> {
    ENGINE_TYPE(CBotCrowdInfo);

public:
    /// How far the bot sees crowds and bonus points, units.
    float viewRadius = 0;
    Handle<CCrowdInfo> crowd;
    /// Seconds to the next change of a wandering bot's direction; 0 makes one at the first wandering frame.
    float directionChangeTime = 0;
    /// The side to which the bot circles a crowd of its size.
    bool rightSided = false;
    /// 0 to 1: the speed of circling, as a share of the crowd's.
    float sideCoef = 0;
};

} // namespace Vantoru::Corvane::Components
