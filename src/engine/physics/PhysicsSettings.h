#pragma once

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Layers.h"

#include <array>

namespace Engine {

/// Gravity and the collision matrix, in "configs/engine/Physics.json".
class PhysicsSettings : public Asset {
    ENGINE_TYPE(PhysicsSettings);

public:
    static const PhysicsSettings& Current();

    Vec3 Gravity() const { return _gravity; }
    /// Throws `std::out_of_range` for a layer that cannot exist.
    LayerMask CollidingLayers(int layer) const { return _matrix.at(static_cast<std::size_t>(layer)); }

private:
    void FieldsAssigned() override;

    Vec3 _gravity{0};
    /// By layer name. A pair that is listed either way round collides.
    OrderedMap<std::string, LayerMask> _collisions;
    std::array<LayerMask, Layers::Count> _matrix;
};

} // namespace Engine
