#include "gui/carousel/CarouselHorizontalScroller.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Vantoru::Gui::Carousels {

ENGINE_DESCRIBE(CarouselHorizontalScroller, CarouselScroller, "Vantoru.Gui.Carousel.CarouselHorizontalScroller") {
    type.Field("_horizontalScrollbar", &CarouselHorizontalScroller::_horizontalScrollbar);
    type.Field("_alignToCenter", &CarouselHorizontalScroller::_alignToCenter);
}

void CarouselHorizontalScroller::SetHorizontalScrollbar(Handle<Scrollbar> scrollbar) {
    _horizontalScrollbar = scrollbar;
    FollowScrollbar(IsActiveAndEnabled() ? scrollbar : nullptr, Horizontal);
}

void CarouselHorizontalScroller::WhenEnabled() {
    FollowScrollbar(_horizontalScrollbar, Horizontal);
    Layout::Register(Handle<RebuildListener>(this));
}

void CarouselHorizontalScroller::WhenDisabled() {
    FollowScrollbar(nullptr, Horizontal);
    Layout::Unregister(Handle<RebuildListener>(this));
    CarouselScroller::WhenDisabled();
}

void CarouselHorizontalScroller::SetUpContent() {
    if (_looped || !_content) {
        CarouselScroller::SetUpContent();
        return;
    }
    _content->SetPivot({0, 0.5F});
    if (!_alignToCenter) {
        _content->SetAnchors({0, 0.5F}, {0, 0.5F});
    } else if (_content->Owner().GetComponent<LayoutElement>()) {
        StartRoutine(StretchToView(this));
    }
    _content->SetAnchoredPosition(Vec2(0));
}

void CarouselHorizontalScroller::ScrollContentToRect(const RectTransform& rect) {
    const float x = rect.Pivot().x * rect.SizeDelta().x - rect.AnchoredPosition().x;
    _content->SetAnchoredPosition({x, _content->AnchoredPosition().y});
    UpdateBounds();
}

Vec2 CarouselHorizontalScroller::GetScrollDelta(const PointerEvent& event) const {
    const Vec2 scroll = event.scroll;
    return {std::abs(scroll.y) > std::abs(scroll.x) ? scroll.y : scroll.x, 0};
}

void CarouselHorizontalScroller::CorrectAnchoredPosition(Vec2& position) const {
    position.y = _content->AnchoredPosition().y;
}

bool CarouselHorizontalScroller::TrySwap(Vec2 scrollRectMin, Vec2 scrollRectMax, std::optional<Vec2>& swapedItemSize) {
    const float x = _content->AnchoredPosition().x;
    const float width = _content->Size().x;
    const float pivot = _content->Pivot().x;
    if (width <= ViewRect().Size().x) {
        return false;
    }
    if (scrollRectMax.x > x - ContentPadding().right + width * (1 - pivot)) {
        if (const std::optional<Vec2> size = SwapForwardHandler() ? (*SwapForwardHandler())() : std::nullopt) {
            swapedItemSize = Vec2(size->x, 0);
            return true;
        }
    } else if (scrollRectMin.x < x + ContentPadding().left - width * pivot) {
        if (const std::optional<Vec2> size = SwapBackwardHandler() ? (*SwapBackwardHandler())() : std::nullopt) {
            swapedItemSize = Vec2(-size->x, 0);
            return true;
        }
    }
    return false;
}

void CarouselHorizontalScroller::UpdateScrollbars(Vec2 offset) {
    if (_horizontalScrollbar) {
        UpdateScrollbar(*_horizontalScrollbar, Horizontal, offset);
    }
}

Vec2 CarouselHorizontalScroller::CalculateOffset(Vec2 delta) const {
    if (Movement() == MovementType::Unrestricted) {
        return Vec2(0);
    }
    const float min = ContentBounds().min.x + delta.x;
    const float max = ContentBounds().max.x + delta.x;
    if (ViewBounds().min.x < min) {
        return {ViewBounds().min.x - min, 0};
    }
    if (ViewBounds().max.x > max) {
        return {ViewBounds().max.x - max, 0};
    }
    return Vec2(0);
}

Routine CarouselHorizontalScroller::StretchToView(Handle<CarouselHorizontalScroller> scroller) {
    co_await Wait::EndOfFrame();
    const Handle<LayoutElement> element = scroller->_content->Owner().GetComponent<LayoutElement>();
    if (element) {
        element->SetMinWidth(scroller->ViewRect().Size().x);
        Layout::RebuildNow(scroller->ViewRect());
    }
}

} // namespace Vantoru::Gui::Carousels
