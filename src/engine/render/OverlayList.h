#pragma once

#include "engine/core/Rect.h"
#include "engine/render/materials/Material.h"
#include "engine/render/meshes/Geometry.h"

#include <optional>

namespace Engine {

/// The flat picture over everything that the cameras draw: triangles in screen pixels from the bottom left, painted
/// in the order in which they are added, whichever way they face.
class OverlayList {
public:
    struct Style {
        /// None for the material's own, or plain colour.
        Handle<Texture> texture;
        /// None for `Material::DefaultText` with a one-channel texture, and `Material::DefaultImage` otherwise.
        Handle<Material> material;
        /// In screen pixels; nothing is painted outside it.
        std::optional<Rect> clip;

        bool operator==(const Style&) const = default;
    };

    /// A run of triangles in one style, which is one draw call.
    struct Batch {
        Style style;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// `indices` count from the first of `vertices`.
    void Add(const Style& style, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// Paints the whole screen in an opaque colour, which hides everything added before and all that the cameras
    /// draw.
    void Cover(Color color);

    /// Keeps the memory for the next frame.
    void Clear();

    const Geometry& Triangles() const { return _triangles; }
    const std::vector<Batch>& Batches() const { return _batches; }
    /// The colour that the batches are painted over, in place of the cameras' picture; none while that shows.
    const std::optional<Color>& Backdrop() const { return _backdrop; }

private:
    Geometry _triangles;
    std::vector<Batch> _batches;
    std::optional<Color> _backdrop;
};

} // namespace Engine
