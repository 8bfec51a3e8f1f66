#include "gui/carousel/CarouselVerticalScroller.h"

#include "engine/content/Describe.h"

namespace Vantoru::Gui::Carousels {

ENGINE_DESCRIBE(CarouselVerticalScroller, CarouselScroller, "Vantoru.Gui.Carousel.CarouselVerticalScroller") {
    type.Field("_verticalScrollbar", &CarouselVerticalScroller::_verticalScrollbar);
}

void CarouselVerticalScroller::SetVerticalScrollbar(Handle<Scrollbar> scrollbar) {
    _verticalScrollbar = scrollbar;
    FollowScrollbar(IsActiveAndEnabled() ? scrollbar : nullptr, Vertical);
}

void CarouselVerticalScroller::WhenEnabled() {
    FollowScrollbar(_verticalScrollbar, Vertical);
    Layout::Register(Handle<RebuildListener>(this));
}

void CarouselVerticalScroller::WhenDisabled() {
    FollowScrollbar(nullptr, Vertical);
    Layout::Unregister(Handle<RebuildListener>(this));
    CarouselScroller::WhenDisabled();
}

void CarouselVerticalScroller::SetUpContent() {
    if (_looped || !_content) {
        CarouselScroller::SetUpContent();
        return;
    }
    _content->SetPivot({0.5F, 1});
    _content->SetAnchors({0.5F, 1}, {0.5F, 1});
    _content->SetAnchoredPosition(Vec2(0));
}

void CarouselVerticalScroller::ScrollContentToRect(const RectTransform& rect) {
    const float y = (rect.Pivot().y - 1) * rect.SizeDelta().y - rect.AnchoredPosition().y;
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, y});
    UpdateBounds();
}

Vec2 CarouselVerticalScroller::GetScrollDelta(const PointerEvent& event) const {
    const Vec2 scroll = event.scroll;
    return {0, std::abs(scroll.x) > std::abs(scroll.y) ? scroll.x : scroll.y};
}

void CarouselVerticalScroller::CorrectAnchoredPosition(Vec2& position) const {
    position.x = _content->AnchoredPosition().x;
}

bool CarouselVerticalScroller::TrySwap(Vec2 scrollRectMin, Vec2 scrollRectMax, std::optional<Vec2>& swapedItemSize) {
    const float y = _content->AnchoredPosition().y;
    const float height = _content->Size().y;
    const float pivot = _content->Pivot().y;
    if (height <= ViewRect().Size().y) {
        return false;
    }
    // The top edge is paired with the bottom padding and the bottom edge with the top one.
    if (scrollRectMax.y > y - ContentPadding().bottom + height * (1 - pivot)) {
        if (const std::optional<Vec2> size = SwapBackwardHandler() ? (*SwapBackwardHandler())() : std::nullopt) {
            swapedItemSize = Vec2(0, size->y);
            return true;
        }
    } else if (scrollRectMin.y < y + ContentPadding().top - height * pivot) {
        if (const std::optional<Vec2> size = SwapForwardHandler() ? (*SwapForwardHandler())() : std::nullopt) {
            swapedItemSize = Vec2(0, -size->y);
            return true;
        }
    }
    return false;
}

void CarouselVerticalScroller::UpdateScrollbars(Vec2 offset) {
    if (_verticalScrollbar) {
        UpdateScrollbar(*_verticalScrollbar, Vertical, offset);
    }
}

Vec2 CarouselVerticalScroller::CalculateOffset(Vec2 delta) const {
    if (Movement() == MovementType::Unrestricted) {
        return Vec2(0);
    }
    const float min = ContentBounds().min.y + delta.y;
    const float max = ContentBounds().max.y + delta.y;
    if (ViewBounds().max.y > max) {
        return {0, ViewBounds().max.y - max};
    }
    if (ViewBounds().min.y < min) {
        return {0, ViewBounds().min.y - min};
    }
    return Vec2(0);
}

} // namespace Vantoru::Gui::Carousels
