#pragma once

#include "framework/ecs/EntityComponent.h"
#include "gameplay/components/TrapType.h"

namespace Engine {
class RigidBody;
}

namespace Vantoru::Corvane::Components {

/// A hazard that spins, or sweeps and spins, for ever and kills the living units it touches.
class CTrapInfo : public Ombrix::Core::EntityComponent<CTrapInfo> {
    ENGINE_TYPE(CTrapInfo);

public:
    TrapType trapType = TrapType::Rotating;
    /// The part that moves and kills; its object carries the trap's trigger.
    Handle<RigidBody> movingPart;
    /// Its world x is the far end of a sweep.
    Handle<Transform> endPoint;
    /// Degrees of one loop, which lasts a second.
    float rotateSpeed = 0;
};

} // namespace Vantoru::Corvane::Components
