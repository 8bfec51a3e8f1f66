#pragma once

#include "gui/carousel/CarouselScroller.h"

namespace Vantoru::Gui::Carousels {

/// Scrolls along y. A straight list hangs from the view's top edge.
class CarouselVerticalScroller : public CarouselScroller {
    ENGINE_TYPE(CarouselVerticalScroller);

public:
    CarouselVerticalScroller() : CarouselScroller(Vertical) {}

    Handle<Scrollbar> VerticalScrollbar() const { return GetScrollbar(); }
    void SetVerticalScrollbar(Handle<Scrollbar> scrollbar) { SetScrollbar(scrollbar); }

protected:
    void SetUpContent() override;
};

} // namespace Vantoru::Gui::Carousels
