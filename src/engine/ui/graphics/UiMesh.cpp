/*
 * Appends quads to a mesh as two triangles each, with the corners on their shared diagonal
 * repeated.
 */
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

void UiMesh::AddQuad(const std::array<Vertex, 4>& corners) {
    vertices.insert(vertices.end(), {corners[0], corners[1], corners[2], corners[2], corners[3], corners[0]});
}

void UiMesh::AddQuad(const Rect& area, const Rect& part, Color32 color) {
    const auto corner = [&](Vec2 share) {
        const Vec2 inPicture = part.Min() + part.Size() * share;
        // `part` counts upwards but the texture's v counts downwards, so a height of 0.25 becomes
        // a v of 0.75.
        return Vertex{
            .position = {area.Min() + area.Size() * share, 0}, .uv = {inPicture.x, 1 - inPicture.y}, .color = color};
    };
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

} // namespace Engine
