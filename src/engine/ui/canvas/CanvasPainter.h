#pragma once

#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

class OverlayList;
struct StackedGraphic;

/// Turns the canvases into triangles. It keeps its memory from one frame to the next.
class CanvasPainter {
public:
    void Paint(OverlayList& overlay);

private:
    void Paint(const StackedGraphic& stacked, OverlayList& overlay);
    /// 0, 1, 2…, one for each vertex of the mesh.
    std::span<const std::uint32_t> Indices();

    UiMesh _mesh;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine
