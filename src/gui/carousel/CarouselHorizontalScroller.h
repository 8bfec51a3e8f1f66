#pragma once

#include "gui/carousel/CarouselScroller.h"

namespace Vantoru::Gui::Carousels {

/// Scrolls along x. A straight list starts at the view's left edge; with `_alignToCenter` a short one keeps the
/// content's own anchors and is never narrower than the view, so that a centred layout centres it.
class CarouselHorizontalScroller : public CarouselScroller {
    ENGINE_TYPE(CarouselHorizontalScroller);

public:
    CarouselHorizontalScroller() : CarouselScroller(Horizontal) {}

    Handle<Scrollbar> HorizontalScrollbar() const { return GetScrollbar(); }
    void SetHorizontalScrollbar(Handle<Scrollbar> scrollbar) { SetScrollbar(scrollbar); }

protected:
    void SetUpContent() override;

private:
    static Routine StretchToView(Handle<CarouselHorizontalScroller> scroller);

    bool _alignToCenter = false;
};

} // namespace Vantoru::Gui::Carousels
