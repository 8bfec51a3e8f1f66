#pragma once

#include "framework/ecs/EntityComponent.h"

namespace Engine {
class RigidBody;
}

namespace Tarnwick::Common::Mechanics::ControlledCharacterMovement3D {

/// A character that the joystick moves over the ground, by the velocity of its rigid body.
class CControlledCharacterMovement3D : public Ombrix::Core::EntityComponent<CControlledCharacterMovement3D> {
    ENGINE_TYPE(CControlledCharacterMovement3D);

public:
    /// Units per second at full deflection.
    float BaseVelocity = 10;
    /// Units per second; 0 or less for no cap.
    float MaxVelocity = 0;
    bool RotateInMovememntDirection = true;
    /// Added downwards at every physics step, on top of gravity.
    float ConstatntDownwardForce = 30;
    /// The body on the same object, found when the component is created.
    Handle<RigidBody> RB;
    /// Applied to the speed in order.
    std::vector<float> VelocityMultipliers;

private:
    void Reset() override;
    void OnComponentCreation() override;
};

} // namespace Tarnwick::Common::Mechanics::ControlledCharacterMovement3D
