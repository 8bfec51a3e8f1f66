#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Padding.h"
#include "engine/ui/UiAxis.h"

namespace Engine {

/// The transform of a UI object: a rectangle held by two anchors within its parent's. Its local origin is its pivot.
/// Every value is up to date at once, in templates and inactive trees too.
class RectTransform final : public Transform {
    ENGINE_TYPE(RectTransform);

public:
    /// Shares of the parent's rectangle, from its bottom left.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// On an axis where the anchor stretches, the rectangle then fills its parent exactly.
    void SetAnchor(Anchor anchor);

    /// A share of its own rectangle.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }

    /// Of the pivot, from the matching point between the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(_anchoredPosition, position); }

    /// How much larger it is than the area between its anchors: its size, where they coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { Change(_sizeDelta, sizeDelta); }

    /// The bottom left corner from the lower anchor.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    /// The top right corner from the upper anchor.
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    const Rect& LocalRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    /// Whatever its anchors are.
    void SetSize(UiAxis axis, float size);
    /// Anchors it to its parent's left or top edge, `inset` away from it.
    void PlaceFromTopLeft(UiAxis axis, float inset, float size);

    /// Bottom left, top left, top right, bottom right. Under a canvas, world space is screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    /// The smallest upright rectangle around the world corners.
    Rect WorldBounds() const;
    /// None while it is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

private:
    friend class Canvas;

    void FieldsAssigned() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void LocalPositionSet() override;
    void ParentChanged() override;
    void ChildrenChanged() override;

    /// Sets the offsets on the axes where it stretches.
    void SetMargins(Padding margins);
    /// Takes the place of anchors and offsets, which keep their values, until it gets another parent.
    void CoverScreen(Vec2 screenSize, float scale);

    void Change(Vec2& member, Vec2 value);
    /// In the parent's local space.
    Rect AnchorArea() const;
    void Refresh();
    void SetRect(Vec2 size);

    Vec2 _anchorMin{0.5F};
    Vec2 _anchorMax{0.5F};
    Vec2 _pivot{0.5F};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
    Rect _rect;
    bool _coversScreen = false;
};

} // namespace Engine
