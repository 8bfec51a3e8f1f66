#pragma once

#include "gui/carousel/CarouselScroller.h"

namespace Vantoru::Gui::Carousels {

/// Scrolls along x. A straight list starts at the view's left edge; with `_alignToCenter` a short one keeps the
/// content's own anchors and is never narrower than the view, so that a centred layout centres it.
class CarouselHorizontalScroller : public CarouselScroller {
    ENGINE_TYPE(CarouselHorizontalScroller);

public:
    Handle<Scrollbar> HorizontalScrollbar() const { return _horizontalScrollbar; }
    /// Moves the listener from the old bar to the new one.
    void SetHorizontalScrollbar(Handle<Scrollbar> scrollbar);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void SetUpContent() override;
    void ScrollContentToRect(const RectTransform& rect) override;
    Vec2 GetScrollDelta(const PointerEvent& event) const override;
    void CorrectAnchoredPosition(Vec2& position) const override;
    bool TrySwap(Vec2 scrollRectMin, Vec2 scrollRectMax, std::optional<Vec2>& swapedItemSize) override;
    void UpdateScrollbars(Vec2 offset) override;
    Vec2 CalculateOffset(Vec2 delta) const override;

private:
    static Routine StretchToView(Handle<CarouselHorizontalScroller> scroller);

    Handle<Scrollbar> _horizontalScrollbar;
    bool _alignToCenter = false;
};

} // namespace Vantoru::Gui::Carousels
