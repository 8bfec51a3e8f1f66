#pragma once

#include "gui/carousel/CarouselScroller.h"

namespace Vantoru::Gui::Carousels {

/// Scrolls along y. A straight list hangs from the view's top edge.
class CarouselVerticalScroller : public CarouselScroller {
    ENGINE_TYPE(CarouselVerticalScroller);

public:
    Handle<Scrollbar> VerticalScrollbar() const { return _verticalScrollbar; }
    /// Moves the listener from the old bar to the new one.
    void SetVerticalScrollbar(Handle<Scrollbar> scrollbar);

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
    Handle<Scrollbar> _verticalScrollbar;
};

} // namespace Vantoru::Gui::Carousels
