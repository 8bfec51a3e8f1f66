/*
 * Places the content of a vertical list. A looped list, or a scroller without content, is left to
 * the base class.
 */
#include "gui/carousel/CarouselVerticalScroller.h"

#include "engine/content/Describe.h"

namespace Vantoru::Gui::Carousels {

ENGINE_DESCRIBE(CarouselVerticalScroller, CarouselScroller, "Vantoru.Gui.Carousel.CarouselVerticalScroller") {
    type.Field("_verticalScrollbar", &CarouselVerticalScroller::_scrollbar);
}

void CarouselVerticalScroller::SetUpContent() {
    if (_looped || !_content) {
        CarouselScroller::SetUpContent();
        return;
    }
    // Pivot and anchors share y = 1, so offset zero puts top on top.
    _content->SetPivot({0.5F, 1});
    _content->SetAnchors({0.5F, 1}, {0.5F, 1});
    _content->SetAnchoredPosition(Vec2(0));
}

} // namespace Vantoru::Gui::Carousels
