#pragma once

#include "engine/reactive/Subject.h"
#include "engine/ui/canvas/Canvas.h"
#include "gui/core/base/UICanvasGroupBase.h"
#include "gui/core/stack/DisplayMode.h"

namespace Vantoru::Gui {

/// What the screen stack needs of any screen or dialog: its mode, a canvas of its own for dialogs, hiding, the open
/// and close hooks, the back key and closing.
class GuiControllerBase : public UI::UICanvasGroupBase {
    ENGINE_TYPE(GuiControllerBase);

public:
    /// A closed instance is then only deactivated, and never handed out again.
    bool DontDestroyWhenClose() const { return _dontDestroyWhenClose; }
    void SetDontDestroyWhenClose(bool value) { _dontDestroyWhenClose = value; }

    bool IsHidden() const { return _isHidden; }
    Observable<bool> HiddenStateChanged() const { return _hiddenStateChanged; }

    /// Called when the stack lets the controller go.
    virtual void Dispose() {}
    virtual void Setup(DisplayMode mode);
    virtual void AnimateOpen();
    virtual void AnimateClose();
    /// A controller with a canvas of its own switches it; one without is moved out of sight.
    virtual void Hide(bool hidden);
    /// True when it has dealt with the key, which then goes no further down the stack.
    virtual bool OnAndroidBackButton() { return true; }
    /// True in the dialog modes.
    virtual bool InOwnCanvas() const { return IsDialogMode(_displayMode); }
    virtual void Close() = 0;

    /// Called when the open animation has ended.
    std::function<void()> OnOpen = [] {};
    /// Called when the close animation has ended; the stack puts its own step here before a close.
    std::function<void()> OnClose = [] {};

protected:
    virtual void OnHide(bool /*hidden*/) {}

    bool _dontDestroyWhenClose = false;
    DisplayMode _displayMode = DisplayMode::Persistent;
    /// Found or added in the first dialog show, and kept for the life of the instance.
    Handle<Canvas> _canvas;

private:
    bool _isHidden = false;
    Subject<bool> _hiddenStateChanged;
};

} // namespace Vantoru::Gui
