#include "gui/core/controllers/GuiControllerBase.h"

#include "engine/content/Describe.h"

namespace Vantoru::Gui {

namespace {

/// Far enough to the side to be off every screen.
constexpr Vec2 HiddenPosition{5000, 0};
/// The first three extra texture-coordinate channels.
constexpr int DialogShaderChannels = 7;

} // namespace

ENGINE_DESCRIBE(GuiControllerBase, UICanvasGroupBase, "Vantoru.Gui.GuiControllerBase") {
    type.Abstract();
    type.Field("_dontDestroyWhenClose", &GuiControllerBase::_dontDestroyWhenClose);
}

void GuiControllerBase::Setup(DisplayMode mode) {
    _displayMode = mode;
    if (!InOwnCanvas() || _canvas) {
        return;
    }
    _canvas = GetComponent<Canvas>();
    if (!_canvas) {
        _canvas = Owner().AddComponent<Canvas>();
        _canvas->SetAdditionalShaderChannels(DialogShaderChannels);
    }
}

void GuiControllerBase::AnimateOpen() {
    // Called from a copy, since the action may replace itself.
    if (const std::function<void()> open = OnOpen) {
        open();
    }
}

void GuiControllerBase::AnimateClose() {
    if (const std::function<void()> close = OnClose) {
        close();
    }
}

void GuiControllerBase::Hide(bool hidden) {
    _isHidden = hidden;
    if (!Handle<Object>::Unchecked(Id())) {
        return;
    }
    if (_canvas) {
        _canvas->SetEnabled(!hidden);
    } else if (const Handle<RectTransform> rect = ThisRectTransform()) {
        rect->SetAnchoredPosition(hidden ? HiddenPosition : Vec2(0));
    }
    OnHide(hidden);
    _hiddenStateChanged.Emit(hidden);
}

} // namespace Vantoru::Gui
