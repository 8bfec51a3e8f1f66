/*
 * Derives a UI object's local position and rectangle from its anchors, pivot and offsets. Setters
 * store their values and call `Refresh`, which measures the anchors against the parent's
 * rectangle, places the pivot and passes the size to `SetRect`. A changed rectangle invalidates
 * the layout and refreshes the children, so a change runs down the tree until a rectangle comes
 * out the same. The other way round, `LocalPositionSet` works the anchored position out from a
 * position set directly. `CoverScreen` suspends both directions.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Describe.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

namespace {

/// Screen pixels per square unit below which a rectangle counts as scaled to nothing.
constexpr float SmallestAreaScale = 1e-10F;

} // namespace

ENGINE_DESCRIBE(RectTransform, Transform, "Engine.RectTransform") {
    // Frees the name for the anchored position, since the local position is derived.
    type.WithoutField("position");
    type.Shorthand("anchor", &RectTransform::SetAnchor);
    type.Field("anchorMin", &RectTransform::_anchorMin);
    type.Field("anchorMax", &RectTransform::_anchorMax);
    type.Field("pivot", &RectTransform::_pivot);
    type.Field("position", &RectTransform::_anchoredPosition);
    type.Field("size", &RectTransform::_sizeDelta);
    type.Shorthand("margins", &RectTransform::SetMargins);
    type.Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    type.Property("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetAnchor(Anchor anchor) {
    const Rect area = AreaOf(anchor);
    _anchorMin = area.Min();
    _anchorMax = area.Max();
    // No margins means filling the stretched axes; the others keep their size and position.
    SetMargins({});
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    _anchoredPosition = min + _sizeDelta * _pivot;
    Refresh();
}

void RectTransform::SetSize(UiAxis axis, float size) {
    // Between anchors 200 apart, a size of 150 is stored as -50.
    _sizeDelta[axis] = size - AnchorArea().Size()[axis];
    Refresh();
}

void RectTransform::PlaceFromTopLeft(UiAxis axis, float inset, float size) {
    _anchorMin[axis] = _anchorMax[axis] = PointOf(Alignment::TopLeft)[axis];
    _sizeDelta[axis] = size;
    // The y axis points up, so a top inset counts downwards: inset 10, size 30 and pivot 0.5 give
    // -40 + 15 = -25.
    _anchoredPosition[axis] = (axis == Horizontal ? inset : -inset - size) + size * _pivot[axis];
    Refresh();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = _rect.Min();
    const Vec2 max = _rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::WorldBounds() const {
    const auto [a, b, c, d] = WorldCorners();
    return Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    // Only the x and y axes matter on screen. Their determinant is the area scale, and near zero
    // the matrix has no usable inverse.
    const glm::mat2 axes(LocalToWorld());
    if (std::abs(glm::determinant(axes)) < SmallestAreaScale) {
        return std::nullopt;
    }
    return glm::inverse(axes) * (screenPoint - Vec2(Position()));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && _rect.Contains(*local);
}

void RectTransform::FieldsAssigned() {
    Transform::FieldsAssigned();
    // The fields were assigned without the setters, so position and rectangle are still to be
    // derived.
    Refresh();
}

void RectTransform::WhenEnabled() {
    Layout::Invalidate(*this);
}

void RectTransform::WhenDisabled() {
    Layout::Invalidate(*this);
}

void RectTransform::LocalPositionSet() {
    if (!_coversScreen) {
        const Rect area = AnchorArea();
        // Undoes the sum in `Refresh`, so that the next refresh leaves the object where it was
        // put.
        _anchoredPosition = Vec2(LocalPosition()) - area.Min() - area.Size() * _pivot;
    }
}

void RectTransform::ParentChanged() {
    // Cleared first, as `Refresh` does nothing while it is set.
    _coversScreen = false;
    Refresh();
}

void RectTransform::ChildrenChanged() {
    Layout::Invalidate(*this);
}

void RectTransform::SetMargins(Padding margins) {
    for (const UiAxis axis : UiAxes) {
        // Where the anchors coincide there is no span to inset, so size and position stay.
        if (_anchorMin[axis] != _anchorMax[axis]) {
            _sizeDelta[axis] = -margins.Total()[axis];
            // Margins of 10 left and 20 right with pivot 0.5 give a size delta of -30 and a
            // position of 10 - 15 = -5.
            _anchoredPosition[axis] = Vec2(margins.left, margins.bottom)[axis] + _sizeDelta[axis] * _pivot[axis];
        }
    }
    Refresh();
}

void RectTransform::CoverScreen(Vec2 screenSize, float scale) {
    // Set before the position, so that `LocalPositionSet` leaves the anchored position alone.
    _coversScreen = true;
    // With the pivot here, the rectangle's bottom left corner falls on the screen's origin.
    const Vec3 position(screenSize * _pivot, 0);
    if (Position() != position || LocalScale() != Vec3(scale)) {
        SetLocalScale(Vec3(scale));
        SetPosition(position);
    }
    // In local units: 1920 pixels at a scale of 2 are 960.
    SetRect(screenSize / scale);
}

void RectTransform::Change(Vec2& member, Vec2 value) {
    if (std::exchange(member, value) != value) {
        Refresh();
    }
}

Rect RectTransform::AnchorArea() const {
    const Handle<RectTransform> parent = Parent().As<RectTransform>();
    const Rect outer = parent ? parent->_rect : Rect();
    return Rect::FromCorners(outer.Min() + outer.Size() * _anchorMin, outer.Min() + outer.Size() * _anchorMax);
}

void RectTransform::Refresh() {
    if (!_coversScreen) {
        const Rect area = AnchorArea();
        // `PlaceAt` doesn't report back through `LocalPositionSet`, so the anchored position isn't
        // recomputed from its own result. The depth is kept, as anchors say nothing about it.
        PlaceAt({area.Min() + area.Size() * _pivot + _anchoredPosition, LocalPosition().z});
        SetRect(area.Size() + _sizeDelta);
    }
}

void RectTransform::SetRect(Vec2 size) {
    // The origin is the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Children depend on this rectangle alone, so a mere move ends here and they follow through
    // the hierarchy.
    if (std::exchange(_rect, rect) == rect) {
        return;
    }
    Layout::Invalidate(*this);
    for (int i = 0; i < ChildCount(); ++i) {
        if (auto* child = Cast<RectTransform>(Child(i))) {
            child->Refresh();
        }
    }
}

} // namespace Engine
