/*
 * Describes the movement settings of a joystick-driven character to the engine and prepares its
 * rigid body. The component only holds data and the body's handle; the velocities are set by the
 * system that reads them.
 */
#include "gameplay/mover/CControlledCharacterMovement3D.h"

#include "engine/content/Describe.h"
#include "engine/physics/RigidBody.h"

namespace Tarnwick::Common::Mechanics::ControlledCharacterMovement3D {

ENGINE_DESCRIBE(CControlledCharacterMovement3D, EntityComponent<CControlledCharacterMovement3D>,
                "Tarnwick.Common.Mechanics.ControlledCharacterMovement3D.CControlledCharacterMovement3D") {
    type.Field("BaseVelocity", &CControlledCharacterMovement3D::BaseVelocity);
    type.Field("MaxVelocity", &CControlledCharacterMovement3D::MaxVelocity);
    type.Field("RotateInMovememntDirection", &CControlledCharacterMovement3D::RotateInMovememntDirection);
    type.Field("ConstatntDownwardForce", &CControlledCharacterMovement3D::ConstatntDownwardForce);
    type.Field("VelocityMultipliers", &CControlledCharacterMovement3D::VelocityMultipliers);
}

// The simulation must not turn the character, and it should move smoothly between physics steps.
void CControlledCharacterMovement3D::Reset() {
    // An object without a rigid body is left as it is.
    if (const Handle<RigidBody> body = GetComponent<RigidBody>()) {
        body->SetInterpolates(true);
        body->SetLockedRotation(AxisSet::All());
    }
}

void CControlledCharacterMovement3D::OnComponentCreation() {
    // Stays null when the object has no rigid body, and the movement system then skips the
    // character.
    RB = GetComponent<RigidBody>();
}

} // namespace Tarnwick::Common::Mechanics::ControlledCharacterMovement3D
