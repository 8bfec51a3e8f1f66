#include "engine/render/meshes/Mesh.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(Mesh, Asset, "Engine.Mesh") {
    type.Field("parts", &Mesh::_parts);
}

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const Geometry& slot : _slots) {
        indices += slot.indices.size();
    }
    return static_cast<int>(indices / 3);
}

void Mesh::Validate() {
    for (const Primitive& part : _parts) {
        part.Validate();
    }
}

void Mesh::FieldsAssigned() {
    _slots.clear();
    for (const Primitive& part : _parts) {
        part.Build(_slots);
    }
    std::vector<Vertex> vertices;
    for (const Geometry& slot : _slots) {
        vertices.insert(vertices.end(), slot.vertices.begin(), slot.vertices.end());
    }
    _bounds = BoundingSphere::Around(vertices);
}

} // namespace Engine
