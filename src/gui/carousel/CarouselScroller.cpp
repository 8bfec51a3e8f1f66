/*
 * Drags, the wheel, the scrollbar and the per-frame Step all move one shared content position, and
 * measure it against view and content bounds that have to be refreshed first. Swaps are tried
 * during drags, clamped moves, Step and ScrollTo; OnCarouselItemSwap then shifts the content and
 * moves the drag's start and the stored state along with it. Step also runs the spring and the
 * coasting, and it alone emits the change event. What counts as a change is judged against the
 * state last stored, not against the last frame.
 */
#include "gui/carousel/CarouselScroller.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "gui/core/pool/PoolComponent.h"

#include <cmath>

namespace Vantoru::Gui::Carousels {

namespace {

/// Squared lengths below this count as no change.
constexpr float NoChange = 1e-10F;
/// Squared content units that it takes to tell the listeners and try a swap.
constexpr float NoticeableMove = 0.1F;
/// Below this many units per second coasting stops.
constexpr float SlowestCoast = 1;
/// How quickly the speed of a drag follows the finger, per second.
constexpr float DragSpeedBlend = 10;
/// The stiffness of the rubber band past the ends.
constexpr float RubberStiffness = 0.55F;
/// Moves of a normalised position no larger than this are dropped.
constexpr float NormalizedStep = 0.01F;

// Turns an overshoot into a resisted one that keeps its sign and approaches the view's size
// without reaching it. In a view of 500, pulling 100 too far gives (1 - 1 / 1.11) * 500, about
// 49.5.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::abs(overStretching) * RubberStiffness / viewSize + 1)) * viewSize *
           (overStretching >= 0 ? 1.0F : -1.0F);
}

} // namespace

ENGINE_DESCRIBE(CarouselScroller, UiBehaviour, "Vantoru.Gui.Carousel.CarouselScroller") {
    type.Abstract();
    type.Field("_content", &CarouselScroller::_content);
    type.Field("_movement", &CarouselScroller::_movement);
    type.Field("_elasticity", &CarouselScroller::_elasticity);
    type.Field("_inertia", &CarouselScroller::_inertia);
    type.Field("_scrollSensitivity", &CarouselScroller::_scrollSensitivity);
    type.Field("_maintainTransform", &CarouselScroller::_maintainTransform);
    type.Field("_looped", &CarouselScroller::_looped);
}

RectTransform& CarouselScroller::ViewRect() {
    return GetRectTransform();
}

Vec2 CarouselScroller::normalizedPosition() {
    return {NormalizedPosition(Horizontal), NormalizedPosition(Vertical)};
}

void CarouselScroller::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(position.x, Horizontal);
    SetNormalizedPosition(position.y, Vertical);
}

void CarouselScroller::SetSwapHandlers(SwapHandler swapForward, SwapHandler swapBackward) {
    // An empty function is stored as none, because TrySwap tests only the optional before it
    // calls, and calling an empty std::function throws.
    _swapForwardHandler = swapForward ? std::optional(std::move(swapForward)) : std::nullopt;
    _swapBackwardHandler = swapBackward ? std::optional(std::move(swapBackward)) : std::nullopt;
}

void CarouselScroller::ScrollTo(Handle<RectTransform> rect, std::function<void()> cb) {
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    // A new request replaces the one still waiting, whose callback is dropped without being
    // called.
    _scrollCallback = std::move(cb);
    _scrollCoroutine.Stop();
    _scrollCoroutine = StartRoutine(ScrollToRoutine(rect));
}

void CarouselScroller::Clear() {
    if (!_content) {
        return;
    }
    for (const Handle<Transform> child : _content->Children()) {
        if (const Handle<GuiPool::PoolComponent> pooled = child->Owner().GetComponent<GuiPool::PoolComponent>();
            pooled && pooled->Pool) {
            pooled->Unspawn();
        } else {
            // Detaching takes the child out of the content at once, so the child count that Step
            // and ScrollToRoutine read does not depend on when the object is destroyed.
            child->SetParent(nullptr);
            Destroy(Handle<Object>(&child->Owner()));
        }
    }
}

void CarouselScroller::SavePosition(bool resetSavedPositionOnDrag) {
    // Needs a content; a second save overwrites the first.
    _savedPosition = _content->AnchoredPosition();
    _resetSavedPositionOnDrag = resetSavedPositionOnDrag;
}

void CarouselScroller::RestorePosition(bool clearAfter) {
    if (!_savedPosition) {
        return;
    }
    _content->SetAnchoredPosition(*_savedPosition);
    if (clearAfter) {
        _savedPosition.reset();
    }
}

bool CarouselScroller::IsActive() const {
    return IsActiveAndEnabled() && _content;
}

void CarouselScroller::OnPotentialDrag(const PointerEvent& /*event*/) {
    _velocity = Vec2(0);
}

void CarouselScroller::OnBeginDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Primary || _locked || !IsActive()) {
        return;
    }
    UpdateBounds();
    _pointerStartLocalCursor = ViewRect().ScreenToLocal(event.position).value_or(Vec2(0));
    // Together with the cursor's start this is the base of the whole drag: OnDrag works out each
    // position from the pair instead of adding up small moves, so no error accumulates.
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void CarouselScroller::OnDrag(const PointerEvent& event) {
    // This precedes the checks below, so the saved position goes even when the drag itself is
    // ignored.
    if (_resetSavedPositionOnDrag && _savedPosition) {
        _savedPosition.reset();
    }
    if (event.button != PointerButton::Primary || _locked || !IsActive()) {
        return;
    }
    const std::optional<Vec2> cursor = ViewRect().ScreenToLocal(event.position);
    if (!cursor) {
        return;
    }
    _dragCursor = cursor;
    UpdateBounds();
    // A swap that covers the end comes first, so that the rubber band never resists where items follow.
    if (_movement != MovementType::Unrestricted) {
        // The content first follows the finger without resistance, so that TrySwap sees how far
        // the view really runs past the end.
        SetContentAnchoredPosition(_contentStartPosition + (*cursor - _pointerStartLocalCursor));
        if (Noticed()) {
            TrySwap();
        }
    }
    // Worked out again because a swap changes both starting values. With the content's start at 0
    // and the cursor going from 100 to 160, the content is at 60; a swap of -80 puts it at -20 and
    // makes -20 and 160 the new base, so the result here is -20 and the drag goes on smoothly.
    Vec2 position = _contentStartPosition + (*cursor - _pointerStartLocalCursor);
    const Vec2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    if (_movement == MovementType::Elastic) {
        for (const UiAxis axis : UiAxes) {
            if (offset[axis] != 0) {
                // Adding the offset has put the content exactly at its end; this lets it out again
                // by the resisted part. In a view of 500, an offset of -100 ends as an overshoot
                // of about 49.5 instead of 100. Clamped movement skips this and stays at the end.
                position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void CarouselScroller::OnEndDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Primary) {
        return;
    }
    // The lock is not consulted, so a drag also ends when the scroller was locked halfway through.
    // From here on Step may spring back and coast.
    _dragging = false;
    _dragCursor.reset();
}

void CarouselScroller::OnScroll(const PointerEvent& event) {
    if (_locked || !IsActive()) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const Vec2 delta = GetScrollDelta(event);
    Vec2 position = _content->AnchoredPosition();
    position.x += delta.x * _scrollSensitivity;
    // The signs differ by axis: a positive y delta lowers the content, towards the list's top,
    // while x is added as it comes.
    position.y -= delta.y * _scrollSensitivity;
    if (_movement == MovementType::Clamped) {
        MoveClamped(position);
    } else {
        SetContentAnchoredPosition(position);
    }
    UpdateBounds();
}

void CarouselScroller::Rebuild(RebuildStage stage) {
    if (stage != RebuildStage::PostLayout || !_content) {
        return;
    }
    UpdateBounds();
    UpdateScrollbars(Vec2(0));
    // Storing the state that the layout produced keeps the next Noticed from taking the layout's
    // own changes for scrolling.
    StorePreviousState();
    _hasRebuiltLayout = true;
}

void CarouselScroller::WhenCreated() {
    SetUpContent();
}

void CarouselScroller::FirstFrame() {
    if (_content) {
        if (const Handle<LayoutGroup> group = _content->Owner().GetComponent<LayoutGroup>()) {
            // Read once, so a later change of the group's padding does not reach TrySwap.
            _contentPadding = group->GetPadding();
        }
    }
}

void CarouselScroller::WhenEnabled() {
    FollowScrollbar(_scrollbar);
    Layout::Register(Handle<RebuildListener>(this));
}

void CarouselScroller::WhenDisabled() {
    FollowScrollbar(nullptr);
    Layout::Unregister(Handle<RebuildListener>(this));
    _hasRebuiltLayout = false;
}

void CarouselScroller::AfterFrame() {
    Step(Time::Delta(TimeMode::Real));
}

void CarouselScroller::SetUpContent() {
    if (_maintainTransform || !_content) {
        return;
    }
    _content->SetPivot(Vec2(0.5F));
    _content->SetAnchors(Vec2(0.5F), Vec2(0.5F));
    _content->SetAnchoredPosition(Vec2(0));
}

void CarouselScroller::ScrollContentToRect(const RectTransform& rect) {
    const float start = StartsAtMax() ? 1.0F : 0.0F;
    Vec2 position = _content->AnchoredPosition();
    // Along y, an item 100 high with its pivot in the middle and its position at -250 has its top
    // edge at -200; (0.5 - 1) * 100 + 250 = 200 raises the content by just that much.
    position[_axis] = (rect.Pivot()[_axis] - start) * rect.SizeDelta()[_axis] - rect.AnchoredPosition()[_axis];
    _content->SetAnchoredPosition(position);
    UpdateBounds();
}

Vec2 CarouselScroller::GetScrollDelta(const PointerEvent& event) const {
    const float along = event.scroll[_axis];
    const float across = event.scroll[1 - _axis];
    Vec2 delta(0);
    // The other delta is taken only when it is strictly larger in size, so a plain vertical wheel
    // also moves a horizontal list.
    delta[_axis] = std::abs(across) > std::abs(along) ? across : along;
    return delta;
}

void CarouselScroller::CorrectAnchoredPosition(Vec2& position) const {
    position[1 - _axis] = _content->AnchoredPosition()[1 - _axis];
}

bool CarouselScroller::TrySwap(Vec2 scrollRectMin, Vec2 scrollRectMax, std::optional<Vec2>& swapedItemSize) {
    const float position = _content->AnchoredPosition()[_axis];
    const float length = _content->Size()[_axis];
    const float pivot = _content->Pivot()[_axis];
    // Content that fits into the view has no row to spare at the other end, so the handlers are
    // not asked.
    if (length <= ViewRect().Size()[_axis]) {
        return false;
    }
    // Each edge of the view is paired with the padding at the list's start or end: along x the left and the right
    // one, along y the top one at the bottom edge and the bottom one at the top edge.
    const float startPadding = StartsAtMax() ? _contentPadding.top : _contentPadding.left;
    const float endPadding = StartsAtMax() ? _contentPadding.bottom : _contentPadding.right;
    std::optional<SwapHandler>& atMax = StartsAtMax() ? _swapBackwardHandler : _swapForwardHandler;
    std::optional<SwapHandler>& atMin = StartsAtMax() ? _swapForwardHandler : _swapBackwardHandler;
    const auto swap = [&](std::optional<SwapHandler>& handler, float sign) {
        // A missing handler and one that returns nothing end alike: no shift is filled in and the
        // attempt fails.
        const std::optional<Vec2> size = handler ? (*handler)() : std::nullopt;
        if (size) {
            swapedItemSize = Vec2(0);
            (*swapedItemSize)[_axis] = sign * (*size)[_axis];
        }
        return size.has_value();
    };
    // Positions here are relative to the content's anchor. Along x, with a view of 500, centred
    // anchors and pivot, no padding and a content of 800 at -160, the right end lies at 240, short
    // of the view's 250. A forward swap of a row of 200 then shifts the content to 40. When this
    // end is short but its handler declines, the other end is not tried.
    if (scrollRectMax[_axis] > position - endPadding + length * (1 - pivot)) {
        return swap(atMax, 1);
    }
    if (scrollRectMin[_axis] < position + startPadding - length * pivot) {
        return swap(atMin, -1);
    }
    return false;
}

void CarouselScroller::UpdateScrollbars(Vec2 offset) {
    if (_scrollbar) {
        UpdateScrollbar(*_scrollbar, offset);
    }
}

Vec2 CarouselScroller::CalculateOffset(Vec2 delta) const {
    if (_movement == MovementType::Unrestricted) {
        return Vec2(0);
    }
    const float min = _contentBounds.min[_axis] + delta[_axis];
    const float max = _contentBounds.max[_axis] + delta[_axis];
    // This is negative when the content's low edge lies inside the view, and the next one positive
    // when its high edge does. With a view from -250 to 250 and content from -200 to 600, the
    // offset is -50.
    const float toMin = _viewBounds.min[_axis] < min ? _viewBounds.min[_axis] - min : 0;
    const float toMax = _viewBounds.max[_axis] > max ? _viewBounds.max[_axis] - max : 0;
    Vec2 offset(0);
    offset[_axis] = StartsAtMax() ? (toMax != 0 ? toMax : toMin) : (toMin != 0 ? toMin : toMax);
    return offset;
}

void CarouselScroller::SetScrollbar(Handle<Scrollbar> scrollbar) {
    _scrollbar = scrollbar;
    // While the scroller is disabled the bar is only remembered; WhenEnabled subscribes to it
    // later.
    FollowScrollbar(IsActiveAndEnabled() ? scrollbar : nullptr);
}

void CarouselScroller::SetContentAnchoredPosition(Vec2 position) {
    // Corrected before the comparison, so that a move purely across the scroll axis counts as no
    // change.
    CorrectAnchoredPosition(position);
    if (Math::SquaredLength(position - _content->AnchoredPosition()) < NoChange) {
        return;
    }
    _content->SetAnchoredPosition(position);
    UpdateBounds();
}

void CarouselScroller::UpdateBounds() {
    const Rect view = ViewRect().LocalRect();
    _viewBounds = {view.Min(), view.Max()};
    if (!_content) {
        _contentBounds = {};
        return;
    }
    // Going through world space accounts for any scale or rotation between content and view; the
    // box is then taken around all four corners.
    m_Corners = _content->WorldCorners();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : m_Corners) {
        const Vec2 local(ViewRect().InverseTransformPoint(corner));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    // On an axis where the content is smaller than the view, it counts as large as the view, about its pivot.
    const Vec2 excess = _viewBounds.Size() - (max - min);
    for (const UiAxis axis : UiAxes) {
        if (excess[axis] > 0) {
            // The box grows away from the pivot. A content of 300 with pivot 0, from -250 to 50 in
            // a view of 500, has an excess of 200: its centre moves from -100 to 0, and the box
            // becomes -250 to 250 with the pivot's edge unmoved.
            const float center = (min[axis] + max[axis]) / 2 - excess[axis] * (_content->Pivot()[axis] - 0.5F);
            min[axis] = center - _viewBounds.Size()[axis] / 2;
            max[axis] = center + _viewBounds.Size()[axis] / 2;
        }
    }
    _contentBounds = {min, max};
}

void CarouselScroller::EnsureLayoutHasRebuilt() {
    // Rebuild sets the flag during a pass, and the second test keeps a call made within a pass
    // from starting another.
    if (!_hasRebuiltLayout && !Layout::InProgress()) {
        Layout::Update();
    }
}

bool CarouselScroller::TrySwap() {
    const Vec2 view = ViewRect().Size();
    // The view's edges as seen from the content's anchors: a view of 500 gives -250 and 250 for
    // centred anchors, 0 and 500 for anchors at the low edge.
    const Vec2 scrollRectMin = -view * _content->AnchorMin();
    const Vec2 scrollRectMax = view * (Vec2(1) - _content->AnchorMax());
    std::optional<Vec2> size;
    if (!TrySwap(scrollRectMin, scrollRectMax, size) || !size) {
        return false;
    }
    OnCarouselItemSwap(*size);
    return true;
}

void CarouselScroller::FollowScrollbar(Handle<Scrollbar> bar) {
    // Dropping the old subscription first keeps at most one bar driving the position; the listener
    // holds this scroller, so WhenDisabled drops it too.
    _scrollbarListener.Dispose();
    if (bar) {
        _scrollbarListener =
            bar->ValueChanged().Subscribe([this](float value) { SetNormalizedPosition(value, _axis); });
    }
}

void CarouselScroller::UpdateScrollbar(Scrollbar& bar, Vec2 offset) {
    const float content = _contentBounds.Size()[_axis];
    // A view of 500 on a content of 2000 gives 0.25, and an overshoot of 100 shrinks it to 0.2. A
    // content without length fills the bar.
    bar.SetSize(content > 0 ? Math::Clamp01((_viewBounds.Size()[_axis] - std::abs(offset[_axis])) / content) : 1.0F);
    bar.SetValue(NormalizedPosition(_axis));
}

float CarouselScroller::NormalizedPosition(UiAxis axis) {
    UpdateBounds();
    const float contentSize = _contentBounds.Size()[axis];
    const float viewSize = _viewBounds.Size()[axis];
    // Nothing is hidden here, and the division below would be by zero, so the answer is one end or
    // the other.
    if (contentSize <= viewSize) {
        return _viewBounds.min[axis] > _contentBounds.min[axis] ? 1.0F : 0.0F;
    }
    // Counted from the low edge, so along y 0 is the bottom and 1 the top. With the view's low
    // edge at -250, the content's at -400 and sizes of 500 and 800, this is 150 / 300 = 0.5. An
    // overshoot gives values outside 0 to 1.
    return (_viewBounds.min[axis] - _contentBounds.min[axis]) / (contentSize - viewSize);
}

void CarouselScroller::SetNormalizedPosition(float value, UiAxis axis) {
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    const float target = _viewBounds.min[axis] - value * hidden;
    const float move = target - _contentBounds.min[axis];
    // If the bar reports back a value that UpdateScrollbar has just set, the move is close to zero
    // and ends here, before it could reset the velocity.
    if (std::abs(move) <= NormalizedStep) {
        return;
    }
    // Written directly, since SetContentAnchoredPosition would hold the other axis in place and
    // this must work on both.
    Vec3 local = _content->LocalPosition();
    local[axis] += move;
    _content->SetLocalPosition(local);
    _velocity[axis] = 0;
    UpdateBounds();
}

bool CarouselScroller::MoveClamped(Vec2 position) {
    SetContentAnchoredPosition(position);
    const bool swapped = Noticed() && TrySwap();
    // The offset is measured after the swap, so the content is pulled back only by what the new
    // row leaves uncovered.
    SetContentAnchoredPosition(_content->AnchoredPosition() + CalculateOffset(Vec2(0)));
    return swapped;
}

void CarouselScroller::OnCarouselItemSwap(Vec2 delta) {
    _content->SetAnchoredPosition(_content->AnchoredPosition() + delta);
    _contentStartPosition = _content->AnchoredPosition();
    if (_dragCursor) {
        _pointerStartLocalCursor = *_dragCursor;
    }
    UpdateBounds();
    // Without this the shift would look like movement: a row of 200 in a frame of 0.016 seconds
    // would feed 12500 units per second into the drag's speed.
    StorePreviousState();
}

void CarouselScroller::StorePreviousState() {
    _prevPosition = _content->AnchoredPosition();
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
}

void CarouselScroller::Step(float seconds) {
    if (std::exchange(firstTime, false)) {
        return;
    }
    if (!_content || _content->ChildCount() == 0) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // The swap that is due comes before the spring-back, which would otherwise pull at an end that it covers.
    bool swapped = Noticed() && TrySwap();
    const Vec2 offset = CalculateOffset(Vec2(0));
    if (!_dragging && (Math::SquaredLength(offset) >= NoChange || Math::SquaredLength(_velocity) >= NoChange)) {
        const Vec2 current = _content->AnchoredPosition();
        Vec2 position = current;
        for (const UiAxis axis : UiAxes) {
            if (_movement == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                // The spring starts from the present speed and hands back the new one, so content
                // that coasts past an end slows down and returns without a jerk.
                position[axis] =
                    Math::SmoothDamp(current[axis], current[axis] + offset[axis], speed, _elasticity, seconds);
                _velocity[axis] = speed;
            } else if (_inertia.Condition) {
                // Raising the rate to the elapsed time makes the decay independent of the frame
                // rate: at 0.135, a speed of 1000 falls to about 367 after half a second, however
                // many frames that takes.
                _velocity[axis] *= std::pow(_inertia.Value, seconds);
                if (std::abs(_velocity[axis]) < SlowestCoast) {
                    _velocity[axis] = 0;
                }
                position[axis] += _velocity[axis] * seconds;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (Math::SquaredLength(_velocity) >= NoChange) {
            if (_movement == MovementType::Clamped) {
                swapped = MoveClamped(position) || swapped;
            } else {
                SetContentAnchoredPosition(position);
            }
        }
    }
    // A frame of no length tells nothing about the speed.
    if (_dragging && _inertia.Condition && seconds > 0) {
        const Vec2 dragVelocity = (_content->AnchoredPosition() - _prevPosition) / seconds;
        // A frame of 0.016 seconds moves the speed 16% of the way to the latest one, so a single
        // jerky frame hardly affects the coasting after release. From 0.1 seconds on, the latest
        // speed replaces the old one.
        _velocity = Math::Lerp(_velocity, dragVelocity, Math::Clamp01(seconds * DragSpeedBlend));
    }
    // A swap has already stored the new state, so Noticed alone could miss it and the listeners
    // would not hear of the change.
    if (swapped || Noticed()) {
        UpdateScrollbars(offset);
        _valueChangedEvent.Emit(normalizedPosition());
        if (!swapped) {
            TrySwap();
        }
        StorePreviousState();
    }
}

bool CarouselScroller::Noticed() const {
    // Slow moves add up, because Step stores the state only after a notice: at 0.2 units a frame
    // the first gives 0.04 and is ignored, the second gives 0.16 and counts.
    const bool moved = Math::SquaredLength(_content->AnchoredPosition() - _prevPosition) > NoticeableMove;
    return _viewBounds != _prevViewBounds || _contentBounds.Size() != _prevContentBounds.Size() || moved;
}

Routine CarouselScroller::ScrollToRoutine(Handle<RectTransform> rect) {
    co_await Wait::EndOfFrame();
    // Either may have gone during the wait; the callback below runs even then.
    if (rect && _content) {
        ScrollContentToRect(*rect);
        // Each swap moves a view from one end to the other, so more swaps than views only go round again; a swap
        // of no length, or one that undoes the one before, can never cover the view.
        const int limit = std::max(1, _content->ChildCount());
        std::optional<float> firstDirection;
        for (int swaps = 0; swaps < limit; ++swaps) {
            const Vec2 before = _content->AnchoredPosition();
            if (!TrySwap()) {
                break;
            }
            const Vec2 shift = _content->AnchoredPosition() - before;
            const float direction = shift.x + shift.y;
            // The variable holds the direction of the swap before, and on the first pass the
            // product is a square and cannot be negative. A shift of 200 followed by one of -200
            // ends the loop.
            if (Math::SquaredLength(shift) < NoChange || direction * firstDirection.value_or(direction) < 0) {
                break;
            }
            firstDirection = direction;
        }
    }
    // The handle and the callback are both cleared before the call, so a callback that starts
    // another ScrollTo neither stops this routine nor has its own callback wiped.
    _scrollCoroutine = {};
    if (const std::function<void()> callback = std::exchange(_scrollCallback, nullptr)) {
        callback();
    }
}

} // namespace Vantoru::Gui::Carousels
