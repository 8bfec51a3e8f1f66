/*
 * Joins triangle lists, lays out the corners of a quad and encloses vertices in a sphere.
 */
#include "engine/render/meshes/Geometry.h"

#include <algorithm>

namespace Engine {

std::span<Vertex> Geometry::Append(std::span<const Vertex> moreVertices, std::span<const std::uint32_t> moreIndices) {
    // The old vertex count is the offset of the new indices: with 4 vertices present, an incoming
    // 2 becomes 6.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), moreVertices.begin(), moreVertices.end());
    for (const std::uint32_t index : moreIndices) {
        indices.push_back(first + index);
    }
    // The span points into `vertices`, so a later append may invalidate it.
    return std::span(vertices).subspan(first);
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
}

std::array<Vertex, 4> QuadCorners(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color32 color) {
    // Up cross right points at the viewer: (0, 1, 0) and (1, 0, 0) give (0, 0, -1).
    const Vec3 normal = glm::cross(Math::Normalized(halfUp), Math::Normalized(halfRight));
    const auto corner = [&](float x, float y) {
        return Vertex{.position = center + halfRight * x + halfUp * y,
                      .uv = Vec2(1 + x, 1 - y) / 2.0F,
                      .color = color,
                      .normal = normal};
    };
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

BoundingSphere BoundingSphere::Around(std::span<const Vertex> vertices) {
    if (vertices.empty()) {
        return {};
    }
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // Half the diagonal of the bounding box: sides of 2, 2 and 1 give a radius of 1.5.
    return {(min + max) / 2.0F, glm::distance(min, max) / 2};
}

BoundingSphere BoundingSphere::Transformed(const Mat4& matrix) const {
    const float squaredScale = std::max({Math::SquaredLength(Vec3(matrix[0])), Math::SquaredLength(Vec3(matrix[1])),
                                         Math::SquaredLength(Vec3(matrix[2]))});
    // The longest axis sets the radius, so that an uneven scale cannot push the shape out of the
    // sphere.
    return {matrix * Vec4(center, 1), radius * std::sqrt(squaredScale)};
}

} // namespace Engine
