/*
 * Bakes the primitives of a mesh into one geometry per slot and one sphere round them all.
 * FieldsAssigned clears the slots first because Build appends to them, and a second run would
 * double the triangles.
 */
#include "engine/render/meshes/Mesh.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(Mesh, Asset, "Engine.Mesh") {
    type.Field("parts", &Mesh::_parts);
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
