#include "engine/ui/canvas/CanvasPainter.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/OverlayList.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/canvas/GraphicStack.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/MeshModifier.h"

#include <algorithm>
#include <ranges>

namespace Engine {

namespace {

bool LeavesInk(const Vertex& vertex) {
    return vertex.color.a > 0 || vertex.outlineColor.a > 0;
}

Rect Bounds(std::span<const Vertex> vertices) {
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromCorners(min, max);
}

/// The rectangle whose corners these are, in turn round it, when its sides are upright.
std::optional<Rect> Upright(const std::array<Vec2, 4>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2& from = corners[i];
        const Vec2& to = corners[(i + 1) % corners.size()];
        if ((from.x == to.x) == (from.y == to.y)) {
            return std::nullopt;
        }
    }
    return Rect::FromCorners(glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2]));
}

/// A single quad, as `UiMesh::AddQuad` makes it, whose corners go round the upright rectangle that they span.
std::optional<Rect> AsRectangle(std::span<const Vertex> vertices) {
    constexpr std::size_t QuadVertices = 6;
    if (vertices.size() != QuadVertices || vertices[3].position != vertices[2].position ||
        vertices[5].position != vertices[0].position) {
        return std::nullopt;
    }
    return Upright({Vec2(vertices[0].position), Vec2(vertices[1].position), Vec2(vertices[2].position),
                    Vec2(vertices[4].position)});
}

/// What the default image material multiplies the vertices' colours by, when it keeps opaque what they paint opaque;
/// none for a translucent one and for any other material, whose blending is not known here.
std::optional<Color> OpaqueTint(Handle<Material> material) {
    if (material != Material::DefaultImage() || material->GetColor().a < 1) {
        return std::nullopt;
    }
    return material->GetColor();
}

/// The colour of an opaque plain rectangle that fills the whole screen, clipped or not, as its material tints it;
/// none for anything else. `plainTint` is the material's tint, and none for a textured graphic or a material that
/// may not keep it opaque.
std::optional<Color> CoveringColor(std::span<const Vertex> vertices, std::optional<Color> plainTint, const Rect& clip,
                                   const Rect& screen) {
    const std::optional<Rect> rectangle = AsRectangle(vertices);
    const Color32 color = vertices.front().color;
    const bool opaque = std::ranges::all_of(
        vertices, [&](const Vertex& vertex) { return vertex.color == color && vertex.color.a == Color32().a; });
    if (plainTint && opaque && rectangle && rectangle->Encloses(screen) && clip.Encloses(screen)) {
        return color.ToColor() * *plainTint;
    }
    return std::nullopt;
}

} // namespace

void CanvasPainter::Paint(OverlayList& overlay) {
    _vertices.clear();
    _kept.clear();
    _hiding.clear();
    _backdrop.reset();
    // From the top down, so that what an opaque area hides is known by the time that it comes.
    const std::vector<StackedGraphic> stack = GraphicStack::Collect();
    for (auto stacked = stack.rbegin(); stacked != stack.rend() && !_backdrop; ++stacked) {
        if (stacked->surroundings.tint.a > 0) {
            Log::Guard([&] { Take(*stacked); }, stacked->graphic);
        }
    }
    if (_backdrop) {
        overlay.Cover(*_backdrop);
    }
    for (const Kept& kept : std::views::reverse(_kept)) {
        overlay.Add(kept.style, std::span(_vertices).subspan(kept.first, kept.count), Indices(kept.count));
    }
}

void CanvasPainter::Take(const StackedGraphic& stacked) {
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
    const std::span<const Vertex> vertices = _mesh.vertices;
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    const Rect clip = surroundings.clip.value_or(screen);
    if (!std::ranges::any_of(vertices, LeavesInk)) {
        return;
    }
    const Rect bounds = Bounds(vertices);
    if (!clip.Overlaps(bounds)) {
        return;
    }
    const Rect drawn = bounds.Intersection(clip);
    if (std::ranges::any_of(_hiding, [&](const Rect& area) { return area.Encloses(drawn); })) {
        return;
    }
    const std::optional<Color> tint = OpaqueTint(graphic->GetMaterial());
    if (const std::optional<Color> color = CoveringColor(vertices, texture ? std::nullopt : tint, clip, screen)) {
        _backdrop = color;
        return;
    }
    _kept.push_back({{texture, graphic->GetMaterial(), surroundings.clip}, _vertices.size(), vertices.size()});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());

    // What it paints opaque in the default way hides what lies wholly under it.
    const bool opaque =
        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == Color32().a; });
    if (const std::optional<Rect> area = graphic->OpaqueArea(); area && opaque && tint) {
        const auto corner = [&](Vec2 at) { return Vec2(toScreen * Vec4(at, 0, 1)); };
        if (const std::optional<Rect> onScreen = Upright({corner(area->Min()), corner({area->Max().x, area->y}),
                                                          corner(area->Max()), corner({area->x, area->Max().y})})) {
            _hiding.push_back(onScreen->Intersection(clip));
        }
    }
}

std::span<const std::uint32_t> CanvasPainter::Indices(std::size_t count) {
    while (_indices.size() < count) {
        _indices.push_back(static_cast<std::uint32_t>(_indices.size()));
    }
    return std::span(_indices).first(count);
}

} // namespace Engine
