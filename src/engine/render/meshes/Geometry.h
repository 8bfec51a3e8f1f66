#pragma once

#include "engine/render/Color32.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

struct Vertex {
    Vec3 position{0};
    /// (0, 0) is the start of a texture's first row, which is a picture's top left; (1, 1) is the opposite corner.
    Vec2 uv{0};
    Color32 color;
    /// For distance-field text.
    Color32 outlineColor{0, 0, 0, 0};
    /// How far the outline reaches beyond the glyph's edge, in values of the field: 0…0.5.
    float outlineWidth = 0;
    Vec3 normal{0, 0, -1};
    /// 1 takes the material's colour on top of its own; 0 keeps its own.
    float tint = 1;
};

/// Triangles, whose corners go clockwise as seen from their front.
struct Geometry {
    static constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// `moreIndices` count from the first of `moreVertices`. Returns the added vertices.
    std::span<Vertex> Append(std::span<const Vertex> moreVertices, std::span<const std::uint32_t> moreIndices);
    /// The corners go round the quad.
    void AppendQuad(const std::array<Vertex, 4>& corners) { Append(corners, QuadIndices); }
    /// Keeps the memory.
    void Clear();
};

/// The corners of a rectangle that shows a whole texture, upright.
std::array<Vertex, 4> QuadCorners(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color32 color = {});

/// A sphere that holds a shape.
struct BoundingSphere {
    Vec3 center{0};
    float radius = 0;

    static BoundingSphere Around(std::span<const Vertex> vertices);
    BoundingSphere Transformed(const Mat4& matrix) const;
};

} // namespace Engine
