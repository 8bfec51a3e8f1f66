#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Stands along its transform's y axis.
class CapsuleCollider : public Collider {
    ENGINE_TYPE(CapsuleCollider);

protected:
    ColliderShape ScaledShape(Vec3 scale) const final;

private:
    void Validate() override;

    float _radius = 0.5F;
    /// From tip to tip; never less than the diameter.
    float _height = 2;
};

} // namespace Engine
