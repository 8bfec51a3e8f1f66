#pragma once

#include "engine/async/Routine.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "framework/Namespaces.h"
#include "gui/carousel/ConditionalFloat.h"
#include "gui/carousel/MovementType.h"

/// The scrollers' namespace takes the plural, since the singular names the carousel class template. Their type names
/// keep the singular: "Vantoru.Gui.Carousel.CarouselScroller" and so on.
namespace Vantoru::Gui::Carousels {

/// The size of the row that a swap moved, or none when it moved nothing.
using SwapHandler = std::function<std::optional<Vec2>()>;

/// A scroll view for a recycling list. It moves its content by drags, the wheel, inertia and a spring or clamp at
/// the ends; and whenever the view runs past an end of the content it asks its owner to swap a row of items from
/// the other end, then shifts the content by that row so that nothing moves on screen, a drag included. Its own
/// rectangle is the view. It runs on real time. The kinds differ by their axis: a list along x starts at the left,
/// one along y at the top.
class CarouselScroller : public UiBehaviour, public DragHandler, public ScrollHandler, public RebuildListener {
    ENGINE_TYPE(CarouselScroller);

public:
    /// The one along which it scrolls.
    UiAxis Axis() const { return _axis; }
    Handle<RectTransform> Content() const { return _content; }
    void SetContent(Handle<RectTransform> content) { _content = content; }
    MovementType Movement() const { return _movement; }
    void SetMovement(MovementType movement) { _movement = movement; }
    /// Seconds the spring-back takes to settle.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float elasticity) { _elasticity = elasticity; }
    bool Inertia() const { return _inertia.Condition; }
    void SetInertia(bool inertia) { _inertia.Condition = inertia; }
    /// The share of its speed that coasting content keeps after a second.
    float DecelerationRate() const { return _inertia.Value; }
    void SetDecelerationRate(float rate) { _inertia.Value = rate; }
    /// Content units per notch of the wheel.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }
    /// The list has no ends; read by the carousel.
    bool Looped() const { return _looped; }
    void SetLooped(bool looped) { _looped = looped; }
    /// Drags and the wheel are ignored while it is set.
    bool Locked() const { return _locked; }
    void SetLocked(bool locked) { _locked = locked; }
    /// With the normalised position, after each real change.
    Observable<Vec2> ValueChangedEvent() const { return _valueChangedEvent; }
    /// Content units per second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }

    /// The scroller's own rectangle.
    RectTransform& ViewRect();

    /// 0 with the content's start at the view's, 1 with its end there.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() { return NormalizedPosition(Horizontal); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, Horizontal); }
    float verticalNormalizedPosition() { return NormalizedPosition(Vertical); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, Vertical); }

    /// Either may be empty.
    void SetSwapHandlers(SwapHandler swapForward, SwapHandler swapBackward);
    /// At the end of this frame brings the item's leading edge to the content's anchor, swaps until the view is
    /// covered, then calls `cb`. Nothing happens, and `cb` never runs, while the scroller's object is inactive.
    void ScrollTo(Handle<RectTransform> rect, std::function<void()> cb);
    /// Gives pooled children back to their pool and destroys the others.
    void Clear();
    virtual void StopMovement() { _velocity = Vec2(0); }

    void SavePosition(bool resetSavedPositionOnDrag);
    void RestorePosition(bool clearAfter);

    /// Running, with a content.
    bool IsActive() const;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void Rebuild(RebuildStage stage) override;
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}

protected:
    /// An axis-aligned box in the view's local space.
    struct Bounds {
        Vec2 min{0};
        Vec2 max{0};

        Vec2 Size() const { return max - min; }
        Vec2 Center() const { return (min + max) * 0.5F; }
        bool operator==(const Bounds&) const = default;
    };

    explicit CarouselScroller(UiAxis axis) : _axis(axis) {}

    void WhenCreated() override;
    void FirstFrame() override;
    /// Follows the scrollbar and takes part in the layout passes while enabled.
    void WhenEnabled() override;
    void WhenDisabled() override;
    void AfterFrame() override;

    /// Pivot, anchors and position of the content, unless `_maintainTransform` is set.
    virtual void SetUpContent();

    /// Moves the content so that the item's leading edge, left or top, lies at the content's anchor.
    virtual void ScrollContentToRect(const RectTransform& rect);
    /// Along the axis, the larger of the wheel's two deltas.
    virtual Vec2 GetScrollDelta(const PointerEvent& event) const;
    virtual void SetContentAnchoredPosition(Vec2 position);
    /// Keeps the other axis.
    virtual void CorrectAnchoredPosition(Vec2& position) const;
    /// Asks for a swap when the view runs past an end; fills in the shift that the swap calls for.
    virtual bool TrySwap(Vec2 scrollRectMin, Vec2 scrollRectMax, std::optional<Vec2>& swapedItemSize);
    virtual void UpdateScrollbars(Vec2 offset);
    /// How far the content, moved by `delta`, must move back to cover the view, the list's start first; zero when
    /// unrestricted.
    virtual Vec2 CalculateOffset(Vec2 delta) const;

    void UpdateBounds();
    /// Lays out the canvases now unless that has happened since the scroller was enabled.
    void EnsureLayoutHasRebuilt();
    /// One swap attempt; true when the content was shifted.
    bool TrySwap();

    Handle<Scrollbar> GetScrollbar() const { return _scrollbar; }
    /// Moves the listener from the old bar to the new one.
    void SetScrollbar(Handle<Scrollbar> scrollbar);

    Handle<RectTransform> _content;
    bool _maintainTransform = false;
    bool _looped = false;
    /// Authored under the kind's own name.
    Handle<Scrollbar> _scrollbar;

private:
    /// Sets the position from the bar's moves, and stops following the bar before; none stops.
    void FollowScrollbar(Handle<Scrollbar> bar);
    /// Sizes the bar to the share of the content in view, less the overshoot, and moves it to the position.
    void UpdateScrollbar(Scrollbar& bar, Vec2 offset);
    /// The list starts at the end where the axis is largest: the top.
    bool StartsAtMax() const { return _axis == Vertical; }
    float NormalizedPosition(UiAxis axis);
    void SetNormalizedPosition(float value, UiAxis axis);
    void OnCarouselItemSwap(Vec2 delta);
    void StorePreviousState();
    /// Something changed enough since the last notice to tell the listeners and try a swap.
    bool Noticed() const;
    /// Moves the content to `position` held inside the view. A swap that the move calls for comes first, as in a
    /// drag: a clamped content never runs past its end, so it would otherwise stop at its last view, not at the
    /// list's last element. True when it swapped.
    bool MoveClamped(Vec2 position);
    void Step(float seconds);
    Routine ScrollToRoutine(Handle<RectTransform> rect);

    UiAxis _axis;
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1F;
    ConditionalFloat _inertia{.Condition = true, .Value = 0.135F};
    float _scrollSensitivity = 1;

    Padding _contentPadding;
    bool _locked = false;
    Vec2 _pointerStartLocalCursor{0};
    Vec2 _contentStartPosition{0};
    std::optional<Vec2> _savedPosition;
    bool _resetSavedPositionOnDrag = false;
    Bounds _contentBounds;
    Bounds _viewBounds;
    Vec2 _velocity{0};
    bool _dragging = false;
    Vec2 _prevPosition{0};
    Bounds _prevContentBounds;
    Bounds _prevViewBounds;
    bool _hasRebuiltLayout = false;
    /// Where the finger is, in view space, while a drag lasts.
    std::optional<Vec2> _dragCursor;
    std::optional<SwapHandler> _swapForwardHandler;
    std::optional<SwapHandler> _swapBackwardHandler;
    RoutineHandle _scrollCoroutine;
    std::function<void()> _scrollCallback;
    bool firstTime = true;
    std::array<Vec3, 4> m_Corners{};
    Subject<Vec2> _valueChangedEvent;
    Disposable _scrollbarListener;
};

} // namespace Vantoru::Gui::Carousels
