#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Engine {

/// Something to press. It gets the pointer through any graphic in its tree, and tints the whole tree to show its
/// state.
class Widget : public UiBehaviour, public PressHandler {
    ENGINE_TYPE(Widget);

public:
    /// Its own flag; off dims it.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// It is running, and neither its own flag nor an opacity group around it says no.
    bool AcceptsInput() const;
    Color Tint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

protected:
    void WhenDisabled() override { _pressed = false; }

    bool Accepts(const PointerEvent& event) const { return event.button == PointerButton::Primary && AcceptsInput(); }

private:
    bool _interactable = true;
    Color _pressedTint{0.88F, 0.88F, 0.88F};
    Color _disabledTint{0.64F, 0.66F, 0.74F};
    bool _pressed = false;
};

} // namespace Engine
