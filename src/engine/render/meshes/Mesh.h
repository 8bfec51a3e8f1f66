#pragma once

#include "engine/content/Asset.h"
#include "engine/render/meshes/Primitive.h"

namespace Engine {

/// A shape authored as a list of primitives, and baked into one geometry for each material slot.
class Mesh : public Asset {
    ENGINE_TYPE(Mesh);

public:
    const std::vector<Geometry>& Slots() const { return _slots; }
    const BoundingSphere& Bounds() const { return _bounds; }

private:
    void Validate() override;
    void FieldsAssigned() override;

    std::vector<Primitive> _parts;
    std::vector<Geometry> _slots;
    BoundingSphere _bounds;
};

} // namespace Engine
