#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Stays round: it grows with the largest of its transform's scales.
class SphereCollider : public Collider {
    ENGINE_TYPE(SphereCollider);

public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void Validate() override;
    ColliderShape ScaledShape(Vec3 scale) const override;

    float _radius = 0.5F;
};

} // namespace Engine
