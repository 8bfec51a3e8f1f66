#include "engine/ui/canvas/CanvasPainter.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/OverlayList.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/canvas/GraphicStack.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/MeshModifier.h"

#include <algorithm>

namespace Engine {

namespace {

bool LeavesInk(const Vertex& vertex) {
    return vertex.color.a > 0 || vertex.outlineColor.a > 0;
}

bool IsInView(std::span<const Vertex> vertices, const Rect& view) {
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return view.Overlaps(Rect::FromCorners(min, max));
}

/// A single quad, as `UiMesh::AddQuad` makes it, whose corners go round the upright rectangle that they span.
std::optional<Rect> AsRectangle(std::span<const Vertex> vertices) {
    constexpr std::size_t QuadVertices = 6;
    if (vertices.size() != QuadVertices || vertices[3].position != vertices[2].position ||
        vertices[5].position != vertices[0].position) {
        return std::nullopt;
    }
    const std::array<Vec2, 4> corners{Vec2(vertices[0].position), Vec2(vertices[1].position),
                                      Vec2(vertices[2].position), Vec2(vertices[4].position)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2& from = corners[i];
        const Vec2& to = corners[(i + 1) % corners.size()];
        if ((from.x == to.x) == (from.y == to.y)) {
            return std::nullopt;
        }
    }
    return Rect::FromCorners(glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2]));
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.Min(), inner.Min())) &&
           glm::all(glm::greaterThanEqual(outer.Max(), inner.Max()));
}

/// The colour of an opaque plain rectangle that fills the whole screen, clipped or not; none for anything else.
std::optional<Color> CoveringColor(std::span<const Vertex> vertices, bool plain, const Rect& clip, const Rect& screen) {
    const std::optional<Rect> rectangle = AsRectangle(vertices);
    const Color32 color = vertices.front().color;
    const bool opaque = std::ranges::all_of(
        vertices, [&](const Vertex& vertex) { return vertex.color == color && vertex.color.a == Color32().a; });
    if (plain && opaque && rectangle && Encloses(*rectangle, screen) && Encloses(clip, screen)) {
        return color.ToColor();
    }
    return std::nullopt;
}

} // namespace

void CanvasPainter::Paint(OverlayList& overlay) {
    for (const StackedGraphic& stacked : GraphicStack::Collect()) {
        if (stacked.surroundings.tint.a > 0) {
            Log::Guard([&] { Paint(stacked, overlay); }, stacked.graphic);
        }
    }
}

void CanvasPainter::Paint(const StackedGraphic& stacked, OverlayList& overlay) {
    const auto& [graphic, surroundings] = stacked;
    _mesh.vertices.clear();
    const Handle<Texture> texture = graphic->BuildMesh(_mesh);
    for (const Handle<MeshModifier> modifier : graphic->Owner().GetComponents<MeshModifier>()) {
        if (modifier->Enabled()) {
            modifier->ModifyMesh(_mesh);
        }
    }

    const Mat4& toScreen = graphic->GetTransform().LocalToWorld();
    for (Vertex& vertex : _mesh.vertices) {
        vertex.position = {Vec2(toScreen * Vec4(vertex.position, 1)), 0};
        vertex.color = vertex.color.ToColor() * surroundings.tint;
        vertex.outlineColor = vertex.outlineColor.ToColor() * surroundings.tint;
    }
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    const Rect clip = surroundings.clip.value_or(screen);
    if (!std::ranges::any_of(_mesh.vertices, LeavesInk) || !IsInView(_mesh.vertices, clip)) {
        return;
    }
    const bool plain = !texture && graphic->GetMaterial() == Material::DefaultImage();
    if (const std::optional<Color> color = CoveringColor(_mesh.vertices, plain, clip, screen)) {
        overlay.Cover(*color);
    } else {
        overlay.Add({texture, graphic->GetMaterial(), surroundings.clip}, _mesh.vertices, Indices());
    }
}

std::span<const std::uint32_t> CanvasPainter::Indices() {
    while (_indices.size() < _mesh.vertices.size()) {
        _indices.push_back(static_cast<std::uint32_t>(_indices.size()));
    }
    return std::span(_indices).first(_mesh.vertices.size());
}

} // namespace Engine
