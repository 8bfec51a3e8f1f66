#pragma once

#include "engine/render/OverlayList.h"
#include "engine/ui/graphics/UiMesh.h"

#include <optional>

namespace Engine {

struct StackedGraphic;

/// Turns the canvases into triangles, leaving out what cannot be seen: a graphic that lies wholly under an opaque
/// part of a later one, and everything, the cameras' picture included, under an opaque plain rectangle over the whole
/// screen. It keeps its memory from one frame to the next.
class CanvasPainter {
public:
    void Paint(OverlayList& overlay);

private:
    /// A graphic's triangles, in screen pixels, that are to be painted.
    struct Kept {
        OverlayList::Style style;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Keeps the graphic's triangles unless they are hidden, and notes what they hide.
    void Take(const StackedGraphic& stacked);
    /// 0, 1, 2…, `count` of them.
    std::span<const std::uint32_t> Indices(std::size_t count);

    UiMesh _mesh;
    std::vector<std::uint32_t> _indices;
    /// Of the kept graphics, from the top down.
    std::vector<Vertex> _vertices;
    std::vector<Kept> _kept;
    /// In screen pixels: what the graphics taken so far paint opaque.
    std::vector<Rect> _hiding;
    std::optional<Color> _backdrop;
};

} // namespace Engine
