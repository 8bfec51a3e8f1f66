#pragma once

#include "framework/ecs/EntityComponent.h"

namespace Ombrix::Examples::Components {

/// Something that circles in the x-y plane about where it stood when created.
class CRotatingThing : public Core::EntityComponent<CRotatingThing> {
    ENGINE_TYPE(CRotatingThing);

public:
    /// Units.
    float Radius = 0;
    /// Radians per second.
    float RotationSpeed = 0;
    Vec2 CenterPosition{0};
    /// Radians.
    float CurrentAngle = 0;

    /// Puts the object on its circle at `CurrentAngle`, at z 0.
    void PlaceOnOrbit(Transform& transform) const;

private:
    void OnComponentCreation() override;
};

} // namespace Ombrix::Examples::Components
