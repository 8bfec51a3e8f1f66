#pragma once

#include "engine/async/Task.h"
#include "gui/core/controllers/GuiControllerBase.h"

namespace Vantoru::Utils {
class GentleAnimation;
}

namespace Vantoru::Gui {

class GuiManager;
class GuiPopupTweener;

/// The base of every screen and dialog: five kinds of open and close animation, automatic sorting of dialog
/// canvases, and the `Init` hook that runs each time a pooled instance is shown again.
class GuiController : public GuiControllerBase {
    ENGINE_TYPE(GuiController);

public:
    enum class AnimationType { None = 0, Animator = 1, GentleAnimation = 2, CrossFade = 3, PopupTweener = 4 };
    /// The clip indices of the gentle player.
    enum class GentleAnimationType { Open = 0, Close = 1 };

    void Dispose() override;
    void Setup(DisplayMode mode) override;
    void AnimateOpen() override;
    /// From its start until the controller is let go, it takes no taps.
    void AnimateClose() override;
    /// Passes the key on in the screen modes; closes a dialog.
    bool OnAndroidBackButton() override;
    /// Asks the manager that placed it to close it with animation; nothing when no manager has.
    void Close() override;

    virtual void SetEnvironment(Handle<GuiManager> guiManager);
    /// Without animation; `OnClose` follows.
    virtual void CloseImmediate();

    /// Puts its canvas 2 above the static canvas, leaving `SortingOrder` as it is.
    void ResetSortingOrder();
    /// For good: it opens and closes at once from now on.
    void DisableAnimation() { _animationDisabled = true; }
    /// Seconds that the longest animator clip of that name takes at `speed`; 0 when none has one. With
    /// `activateAnimation`, sets the animators' speed and trigger of that name.
    float GetAnimationTime(const std::string& animationName, float speed, bool activateAnimation);

    /// Its place among the dialog canvases, above the static canvas.
    int SortingOrder() const { return _sortingOrder; }
    /// A click on the modal shade leaves a modal dialog open.
    bool IsModal = false;

protected:
    /// The first enable of the instance only notes it; every later one starts `Init`.
    void WhenEnabled() override;
    void FirstFrame() override;
    /// Clears both subscription sets, which the next show uses again.
    void WhenDisabled() override;
    /// Stops the gentle player, which may lie on a child and outlive the controller that it would call back.
    void WhenDestroyed() override;

    /// Screens override it and await it first. It starts before the stack opens and places the controller.
    virtual Task<> Init() { co_return; }
    void StopCurrentAnimationCoroutine();
    /// Waits for the animators' clips of that name, in game time, then calls `done`.
    void Animate(const std::string& animationName, float speed, std::function<void()> done);

    /// Changes each time the controller is switched off, so that an `Init` that waited can tell whether the show it
    /// began in is still on: `const int show = ShowNumber(); co_await ...; if (!IsShowing(show)) co_return;`.
    int ShowNumber() const { return _showNumber; }
    bool IsShowing(int show) const { return show == _showNumber && IsActiveAndEnabled(); }

    CompositeDisposable& LifetimeDisposables() { return _lifetimeDisposables; }
    CompositeDisposable& ButtonBindings() { return _buttonBindings; }

    AnimationType _animationType = AnimationType::CrossFade;
    Handle<Utils::GentleAnimation> _gentleAnimation;
    Handle<GuiPopupTweener> _popupTweener;
    /// Alpha per second: 4 fades fully in 0.25 s.
    float _crossFadeSpeed = 4;
    /// Playback speeds of the animator clips, 0.1 to 10.
    float _openSpeed = 1;
    float _closeSpeed = 1;
    /// Keeps the canvas order that the template has.
    bool forceNoAutoSorting = false;

    Handle<GuiManager> _guiManager;
    bool _isDialogOpened = false;
    bool _closing = false;
    bool _animationDisabled = false;
    bool firstEnable = true;
    RoutineHandle currentAnimationCoroutine;

private:
    void FinishOpen();
    void FinishClose();
    /// Stops the running animation routine and plays that clip of the gentle player, or calls `done` at once
    /// without one.
    void PlayGentle(GentleAnimationType clip, std::function<void()> done);
    /// Fades from the other end to `alpha`, 0 or 1; a controller that cannot run the fade is made visible at once.
    void CrossFadeTo(float alpha, std::function<void()> done);
    Routine WaitForAnimationFinished(std::string animationName, float speed, std::function<void()> done);

    int _sortingOrder = 0;
    int _showNumber = 0;
    CompositeDisposable _lifetimeDisposables;
    CompositeDisposable _buttonBindings;
};

ENGINE_ENUM(GuiController::AnimationType, None, Animator, GentleAnimation, CrossFade, PopupTweener)

} // namespace Vantoru::Gui
