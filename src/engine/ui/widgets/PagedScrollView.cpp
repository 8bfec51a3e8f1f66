/*
 * Keeps a scroll position counted in pages and shifts the content to match. A drag sets the
 * position from the pointer, and its release only chooses a page; AfterFrame then glides there
 * frame by frame. AfterFrame also lays the pages out again when the view's width has changed. The
 * current page changes only in GoToPage, which keeps the dots and the page event in step with it.
 */
#include "engine/ui/widgets/PagedScrollView.h"

#include "engine/content/Describe.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Toggle.h"

namespace Engine {

namespace {

/// How much of a drag beyond the first or last page the content follows.
constexpr float OverscrollShare = 0.3F;
/// Seconds over which the speed of a drag is averaged.
constexpr float SpeedWindow = 0.06F;
/// In pages.
constexpr float ArrivalDistance = 2e-4F;

} // namespace

ENGINE_DESCRIBE(PagedScrollView, UiBehaviour, "Engine.PagedScrollView") {
    type.Field("content", &PagedScrollView::_content);
    type.Field("pagination", &PagedScrollView::_pagination);
    type.Field("scrollable", &PagedScrollView::_scrollable);
    type.Field("snapRate", &PagedScrollView::_snapRate);
    type.Field("flickSpeed", &PagedScrollView::_flickSpeed);
}

void PagedScrollView::GoToPage(int page) {
    page = Math::Clamp(page, 0, static_cast<int>(LastPage()));
    const bool changed = std::exchange(_page, page) != page;
    // Runs even if the page is the same, because LayOutPages comes through here after dots or
    // pages may have changed.
    ShowPagination();
    if (changed) {
        _pageChanged.Emit(page);
    }
}

void PagedScrollView::LayOutPages() {
    _pageWidth = ViewWidth();
    _content->SetAnchor(Anchor::Stretch);
    for (int i = 0; i < PageCount(); ++i) {
        if (auto* page = Cast<RectTransform>(_content->Child(i))) {
            page->PlaceFromTopLeft(Horizontal, static_cast<float>(i) * _pageWidth, _pageWidth);
            // The new width is set first, so that the inner layout is built against it.
            Layout::RebuildNow(*page);
            page->PlaceFromTopLeft(Vertical, 0, page->Size().y);
        }
    }
    GoToPage(_page);
    // Comes after GoToPage, which may have clamped the page to fewer pages. It jumps there without
    // a glide.
    ScrollTo(static_cast<float>(_page));
}

void PagedScrollView::OnBeginDrag(const PointerEvent& event) {
    if (_scrollable && _pageWidth > 0 && event.button == PointerButton::Primary) {
        _drag = {.start = _position, .previous = _position};
    }
}

void PagedScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> from = GetRectTransform().ScreenToLocal(event.pressPosition);
    const std::optional<Vec2> to = GetRectTransform().ScreenToLocal(event.position);
    if (_drag && from && to) {
        // Measured from the press each time, so no error adds up. Dragging left by half a page
        // width from page 1 gives 1.5.
        const float wanted = _drag->start - (to->x - from->x) / _pageWidth;
        // Between the first and last page both ends are equal and nothing changes; beyond them 0.3
        // of the excess remains, so -0.5 becomes -0.15.
        ScrollTo(Math::Lerp(Math::Clamp(wanted, 0.0F, LastPage()), wanted, OverscrollShare));
    }
}

void PagedScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    if (const std::optional<Drag> drag = std::exchange(_drag, std::nullopt)) {
        // Released at 1.2, a forward flick chooses page 2 and a backward one page 1, while a slow
        // release rounds to 1.
        const float ahead = drag->speed > 0 ? std::ceil(_position) : std::floor(_position);
        GoToPage(static_cast<int>(std::abs(drag->speed) >= _flickSpeed ? ahead : std::round(_position)));
    }
}

void PagedScrollView::Validate() {
    UiBehaviour::Validate();
    // ViewWidth dereferences this parent without a check of its own.
    if (!_content || !_content->Parent().As<RectTransform>()) {
        throw ContentError("expected a \"content\" within a rectangle");
    }
}

void PagedScrollView::AfterFrame() {
    if (ViewWidth() != _pageWidth) {
        LayOutPages();
    }
    const float seconds = Time::Delta(TimeMode::Real);
    if (!_drag) {
        const auto target = static_cast<float>(_page);
        // Exponential decay makes the glide independent of the frame rate: two steps of 0.05 s
        // shrink the rest as much as one of 0.1 s.
        const float left = (target - _position) * std::exp(-_snapRate * seconds);
        ScrollTo(std::abs(left) < ArrivalDistance ? target : target - left);
    } else if (seconds > 0) {
        const float speed = (_position - std::exchange(_drag->previous, _position)) / seconds;
        // Longer frames weigh more: one of 0.015 s moves the average a quarter of the way to its
        // own speed.
        _drag->speed = Math::Lerp(_drag->speed, speed, seconds / SpeedWindow);
    }
}

float PagedScrollView::ViewWidth() const {
    return _content->Parent().As<RectTransform>()->Size().x;
}

void PagedScrollView::ScrollTo(float position) {
    _position = position;
    _content->SetAnchoredPosition({-position * _pageWidth, 0});
}

void PagedScrollView::ShowPagination() const {
    for (int i = 0; _pagination && i < _pagination->ChildCount(); ++i) {
        if (const Handle<Toggle> dot = _pagination->Child(i).GetComponent<Toggle>()) {
            dot->SetOn(i == _page);
        }
    }
}

} // namespace Engine
