/*
 * Collects overlay triangles in one geometry and merges neighbouring additions of equal style into
 * a single batch.
 */
#include "engine/render/OverlayList.h"

namespace Engine {

void OverlayList::Add(const Style& style, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    if (indices.empty()) {
        return;
    }
    if (_batches.empty() || _batches.back().style != style) {
        // The start is read before the new indices are appended, so it points at the first of
        // them.
        _batches.push_back({style, _triangles.indices.size()});
    }
    _batches.back().indexCount += indices.size();
    _triangles.Append(vertices, indices);
}

void OverlayList::Cover(Color color) {
    // Has to come first, since Clear also resets the backdrop.
    Clear();
    _backdrop = color;
}

void OverlayList::Clear() {
    _triangles.Clear();
    _batches.clear();
    _backdrop.reset();
}

} // namespace Engine
