#include "engine/ui/canvas/CanvasPainter.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/OverlayList.h"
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
    if (std::ranges::any_of(_mesh.vertices, LeavesInk) &&
        IsInView(_mesh.vertices, surroundings.clip.value_or(Rect::FromCorners({}, Screen::Size())))) {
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
