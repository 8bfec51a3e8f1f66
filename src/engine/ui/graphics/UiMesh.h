#pragma once

#include "engine/core/Rect.h"
#include "engine/render/meshes/Geometry.h"

namespace Engine {

/// A graphic's triangles in its local space, as a plain list: six vertices for a quad.
struct UiMesh {
    std::vector<Vertex> vertices;

    /// The corners go round the quad, and are added as 0, 1, 2, 2, 3, 0.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// Clockwise from the bottom left. `part` is in shares of the picture, from its bottom left too.
    void AddQuad(const Rect& area, const Rect& part, Color32 color);
};

} // namespace Engine
