/*
 * A box collider given by its full edge lengths before scaling.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
    ENGINE_TYPE(BoxCollider);

    void Validate() override;
    ColliderShape ScaledShape(Vec3 scale) const override;

    Vec3 _size{1};
};

} // namespace Engine
