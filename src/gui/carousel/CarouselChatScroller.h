#pragma once

#include "gui/carousel/CarouselVerticalScroller.h"

namespace Vantoru::Gui::Carousels {

/// A vertical scroller whose straight content stands on the view's bottom edge and grows upwards, as a chat does.
class CarouselChatScroller : public CarouselVerticalScroller {
    ENGINE_TYPE(CarouselChatScroller);

protected:
    void SetUpContent() override;
};

} // namespace Vantoru::Gui::Carousels
