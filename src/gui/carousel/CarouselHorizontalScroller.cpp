/*
 * Places the content of a list that scrolls along x: a straight one gets its pivot at the left
 * middle and, unless centred, its anchors there too, while a looped one takes the base setup. A
 * centred list with a layout element is finished by StretchToView at the end of the frame.
 */
#include "gui/carousel/CarouselHorizontalScroller.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Vantoru::Gui::Carousels {

ENGINE_DESCRIBE(CarouselHorizontalScroller, CarouselScroller, "Vantoru.Gui.Carousel.CarouselHorizontalScroller") {
    type.Field("_horizontalScrollbar", &CarouselHorizontalScroller::_scrollbar);
    type.Field("_alignToCenter", &CarouselHorizontalScroller::_alignToCenter);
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

Routine CarouselHorizontalScroller::StretchToView(Handle<CarouselHorizontalScroller> scroller) {
    co_await Wait::EndOfFrame();
    const Handle<LayoutElement> element = scroller->_content->Owner().GetComponent<LayoutElement>();
    if (element) {
        // With 300 units of items in a view of 500, this asks for a content at least 500 wide.
        element->SetMinWidth(scroller->ViewRect().Size().x);
        Layout::RebuildNow(scroller->ViewRect());
    }
}

} // namespace Vantoru::Gui::Carousels
