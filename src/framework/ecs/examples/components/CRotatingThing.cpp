/*
 * Describes the two fields that set size and speed, and turns the current angle into a position.
 * The centre and the angle are run-time state and stay out of the description.
 */
#include "framework/ecs/examples/components/CRotatingThing.h"

#include "engine/content/Describe.h"
#include "engine/scene/Transform.h"

namespace Ombrix::Examples::Components {

ENGINE_DESCRIBE(CRotatingThing, EntityComponent<CRotatingThing>, "Ombrix.Examples.Components.CRotatingThing") {
    type.Field("Radius", &CRotatingThing::Radius);
    type.Field("RotationSpeed", &CRotatingThing::RotationSpeed);
}

// With centre (2, 1), radius 3 and angle 0, the object goes to (5, 1, 0).
void CRotatingThing::PlaceOnOrbit(Transform& transform) const {
    transform.SetPosition(
        {CenterPosition.x + Radius * std::cos(CurrentAngle), CenterPosition.y + Radius * std::sin(CurrentAngle), 0});
}

void CRotatingThing::OnComponentCreation() {
    const Vec3 position = GetTransform().Position();
    CenterPosition = {position.x, position.y};
}

} // namespace Ombrix::Examples::Components
