/*
 * Stands a straight list's content by its bottom centre on the view's bottom centre, while a
 * looped list, or a scroller without content, takes the vertical scroller's setup.
 */
#include "gui/carousel/CarouselChatScroller.h"

#include "engine/content/Describe.h"

namespace Vantoru::Gui::Carousels {

ENGINE_DESCRIBE(CarouselChatScroller, CarouselVerticalScroller, "Vantoru.Gui.Carousel.CarouselChatScroller") {}

void CarouselChatScroller::SetUpContent() {
    if (_looped || !_content) {
        CarouselVerticalScroller::SetUpContent();
        return;
    }
    _content->SetPivot({0.5F, 0});
    _content->SetAnchors({0.5F, 0}, {0.5F, 0});
    _content->SetAnchoredPosition(Vec2(0));
}

} // namespace Vantoru::Gui::Carousels
