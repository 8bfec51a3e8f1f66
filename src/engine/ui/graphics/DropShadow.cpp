/*
 * Doubles a mesh's vertices: the first set becomes an offset shadow, the second is the graphic
 * drawn over it.
 */
#include "engine/ui/graphics/DropShadow.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(DropShadow, MeshModifier, "Engine.DropShadow") {
    type.Field("color", &DropShadow::_color);
    type.Field("offset", &DropShadow::_offset);
    type.Field("useGraphicAlpha", &DropShadow::_useGraphicAlpha);
}

void DropShadow::ModifyMesh(UiMesh& mesh) {
    CastShadow(mesh, 0, _offset);
}

void DropShadow::CastShadow(UiMesh& mesh, std::size_t first, Vec2 offset) const {
    // `end` is fixed before the loop appends: six vertices become a shadow at 0 to 5 and the
    // graphic at 6 to 11.
    for (std::size_t i = first, end = mesh.vertices.size(); i < end; ++i) {
        mesh.vertices.push_back(mesh.vertices[i]);
        // Taken after the append, which may move the vertices in memory.
        Vertex& shadow = mesh.vertices[i];
        shadow.position += Vec3(offset, 0);
        shadow.color = _color.WithAlpha(_color.a * (_useGraphicAlpha ? shadow.color.ToColor().a : 1));
        shadow.outlineColor = shadow.color;
    }
}

} // namespace Engine
