/*
 * Runs a screen or dialog through a show: `Setup` sorts its canvas, `AnimateOpen` and
 * `AnimateClose` play the chosen animation, and `Dispose` readies the instance for its next use.
 * Each animation gets a finishing step, which calls `OnOpen` or `OnClose`, also when there is
 * nothing to play. The fade and the animator wait share one routine handle, so starting an
 * animation stops the one before. Subscriptions last for one show and are cleared when the
 * controller is switched off.
 */
#include "gui/core/controllers/GuiController.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/ui/canvas/UiRaycaster.h"
#include "framework/logging/VantoruLog.h"
#include "gui/core/animation/GentleAnimation.h"
#include "gui/core/canvases/StaticCanvas.h"
#include "gui/core/controllers/GuiPopupTweener.h"
#include "gui/core/stack/GuiManager.h"

namespace Vantoru::Gui {

namespace {

/// A new dialog sorts this far above the highest one before it.
constexpr int SortingStep = 2;

int StaticCanvasOrder() {
    const Handle<Canvases::StaticCanvas> canvas = Canvases::StaticCanvas::Instance();
    return canvas && canvas->CanvasObject ? canvas->CanvasObject->SortingOrder() : 0;
}

void CallIfSet(const std::function<void()>& action) {
    if (action) {
        // The copy keeps the callable alive while it runs, even if it assigns a new action to the
        // member it came from.
        const std::function<void()> call = action;
        call();
    }
}

} // namespace

ENGINE_DESCRIBE(GuiController, GuiControllerBase, "Vantoru.Gui.GuiController") {
    type.Abstract();
    type.Field("_animationType", &GuiController::_animationType);
    type.Field("_gentleAnimation", &GuiController::_gentleAnimation);
    type.Field("_popupTweener", &GuiController::_popupTweener);
    type.Field("_crossFadeSpeed", &GuiController::_crossFadeSpeed);
    type.Field("_openSpeed", &GuiController::_openSpeed);
    type.Field("_closeSpeed", &GuiController::_closeSpeed);
    type.Field("forceNoAutoSorting", &GuiController::forceNoAutoSorting);
}

// It also allows taps again, for a close that was stopped before `FinishClose` could do so.
void GuiController::Dispose() {
    _lifetimeDisposables.Clear();
    _buttonBindings.Clear();
    _isDialogOpened = false;
    _closing = false;
    if (m_CanvasGroup) {
        m_CanvasGroup->SetInteractable(true);
    }
}

void GuiController::Setup(DisplayMode mode) {
    GuiControllerBase::Setup(mode);
    // Without a canvas of its own there is nothing to sort: the controller is drawn as part of the
    // canvas it lies in.
    if (!_canvas) {
        return;
    }
    _sortingOrder = _canvas->SortingOrder();
    if (!forceNoAutoSorting) {
        // The stored order leaves out the static canvas's own. With the highest dialog at 4 and
        // the static canvas at 10, this one stores 6 and its canvas gets 16.
        _sortingOrder = (_guiManager ? _guiManager->GetCurrentMaxSortingOrder() : 0) + SortingStep;
        _canvas->SetOverrideSorting(true);
        _canvas->SetSortingOrder(StaticCanvasOrder() + _sortingOrder);
    }
    Owner().GetOrAddComponent<UiRaycaster>();
}

void GuiController::AnimateOpen() {
    // An open that cuts a close short ends its lock on taps too.
    m_CanvasGroup->SetInteractable(true);
    const std::function<void()> finish = [this] { FinishOpen(); };
    if (_animationDisabled) {
        finish();
        return;
    }
    switch (_animationType) {
    case AnimationType::None: finish(); break;
    case AnimationType::Animator: Animate("open", _openSpeed, finish); break;
    case AnimationType::GentleAnimation: PlayGentle(GentleAnimationType::Open, finish); break;
    case AnimationType::CrossFade: CrossFadeTo(1, finish); break;
    case AnimationType::PopupTweener:
        if (_popupTweener) {
            [[maybe_unused]] const Task<> popIn = _popupTweener->StartOpenTween();
        } else {
            Utils::VantoruLog::LogWarningFormat("No PopupFX for {}", Type().FullName());
        }
        // The end of the pop-in is not awaited, so `OnOpen` is called while elements may still be
        // growing.
        finish();
        break;
    }
}

void GuiController::AnimateClose() {
    _closing = true;
    // A tap on a leaving screen would act on a state that is already gone.
    m_CanvasGroup->SetInteractable(false);
    const std::function<void()> finish = [this] { FinishClose(); };
    if (_animationDisabled) {
        finish();
        return;
    }
    switch (_animationType) {
    case AnimationType::None: finish(); break;
    case AnimationType::Animator:
        // A close during a running open does not play the "close" clip: the wait is stopped and
        // the close ends at once.
        if (currentAnimationCoroutine.IsRunning()) {
            StopCurrentAnimationCoroutine();
            finish();
        } else {
            Animate("close", _closeSpeed, finish);
        }
        break;
    case AnimationType::GentleAnimation: PlayGentle(GentleAnimationType::Close, finish); break;
    // The tweener only has an opening, so such a popup leaves with a fade.
    case AnimationType::CrossFade:
    case AnimationType::PopupTweener: CrossFadeTo(0, finish); break;
    }
}

void GuiController::PlayGentle(GentleAnimationType clip, std::function<void()> done) {
    StopCurrentAnimationCoroutine();
    if (!_gentleAnimation) {
        Utils::VantoruLog::LogWarningFormat("No GentleAnimation for {}", Type().FullName());
        done();
        return;
    }
    _gentleAnimation->Stop();
    _gentleAnimation->PlayClipByIndex(static_cast<int>(clip),
                                      [done = std::move(done)](const std::optional<std::string>&) { done(); });
}

void GuiController::CrossFadeTo(float alpha, std::function<void()> done) {
    StopCurrentAnimationCoroutine();
    // The fade starts at the far end wherever the last one stopped: a close that cuts an open at
    // alpha 0.4 jumps to 1 and then fades to 0.
    m_CanvasGroup->SetAlpha(1 - alpha);
    if (!IsActiveAndEnabled()) {
        // No routine runs on it now: it is left fully visible.
        m_CanvasGroup->SetAlpha(1);
        done();
        return;
    }
    currentAnimationCoroutine = CrossFadeAlpha(alpha, _crossFadeSpeed, 0, [this, done = std::move(done)] {
        // Cleared before `done`, which may start the next animation and store its handle here.
        currentAnimationCoroutine = {};
        done();
    });
}

bool GuiController::OnAndroidBackButton() {
    if (_displayMode == DisplayMode::Persistent || _displayMode == DisplayMode::Screen) {
        return false;
    }
    Close();
    return true;
}

void GuiController::Close() {
    if (_guiManager) {
        _guiManager->Close(this, true);
    }
}

void GuiController::SetEnvironment(Handle<GuiManager> guiManager) {
    _guiManager = guiManager;
}

void GuiController::CloseImmediate() {
    // The subscriptions go first, so that none of them reacts while the manager closes the
    // controller.
    _lifetimeDisposables.Clear();
    _buttonBindings.Clear();
    if (_guiManager) {
        _guiManager->Close(this, false);
    }
    // This is reached without a manager too, so whoever waits for `OnClose` still hears of it.
    CallIfSet(OnClose);
}

void GuiController::ResetSortingOrder() {
    if (_canvas) {
        _canvas->SetSortingOrder(StaticCanvasOrder() + SortingStep);
    }
}

float GuiController::GetAnimationTime(const std::string& animationName, float speed, bool activateAnimation) {
    float longest = 0;
    for (const Handle<Animator> animator : Owner().GetComponentsInChildren<Animator>()) {
        if (activateAnimation) {
            // The speed goes to each animator below, also to one that has no clip of that name.
            animator->SetSpeed(speed);
        }
        for (const Handle<AnimationClip> clip : animator->Clips()) {
            if (clip && clip->Name() == animationName) {
                if (activateAnimation) {
                    animator->SetTrigger(animationName);
                }
                longest = std::max(longest, clip->Length());
                // One match per animator is enough, and the trigger is set once.
                break;
            }
        }
    }
    // Clips of 0.5 s and 0.8 s at speed 2 give 0.4 s. A speed of 0 or less gives the undivided
    // length, which avoids a division by zero.
    return speed > 0 ? longest / speed : longest;
}

void GuiController::WhenEnabled() {
    if (std::exchange(firstEnable, false)) {
        return;
    }
    [[maybe_unused]] const Task<> init = Init();
}

void GuiController::FirstFrame() {
    // An authored player wins. Otherwise the object itself is searched, then its direct children
    // in order, and the first player found is kept.
    if (_closing || _gentleAnimation) {
        return;
    }
    _gentleAnimation = GetComponent<Utils::GentleAnimation>();
    for (int i = 0; !_gentleAnimation && i < GetTransform().ChildCount(); ++i) {
        _gentleAnimation = GetTransform().Child(i).Owner().GetComponent<Utils::GentleAnimation>();
    }
}

void GuiController::WhenDisabled() {
    // An `Init` that began in show 3 and still waits sees 4 from here on, so it stops even if the
    // controller is switched on again meanwhile.
    ++_showNumber;
    _lifetimeDisposables.Clear();
    _buttonBindings.Clear();
}

void GuiController::WhenDestroyed() {
    if (_gentleAnimation) {
        _gentleAnimation->Stop();
    }
    GuiControllerBase::WhenDestroyed();
}

void GuiController::StopCurrentAnimationCoroutine() {
    if (currentAnimationCoroutine) {
        currentAnimationCoroutine.Stop();
        currentAnimationCoroutine = {};
    }
}

void GuiController::Animate(const std::string& animationName, float speed, std::function<void()> done) {
    StopCurrentAnimationCoroutine();
    // An inactive object can run no routine, so `done` is called at once and no trigger is set.
    if (!IsActiveAndEnabled()) {
        CallIfSet(done);
        return;
    }
    currentAnimationCoroutine = StartRoutine(WaitForAnimationFinished(animationName, speed, std::move(done)));
}

Routine GuiController::WaitForAnimationFinished(std::string animationName, float speed, std::function<void()> done) {
    co_await Wait::Seconds(GetAnimationTime(animationName, speed, true));
    // Cleared first, as in the fade: `done` may start another animation, and a running handle
    // would make `AnimateClose` skip its clip.
    currentAnimationCoroutine = {};
    CallIfSet(done);
}

void GuiController::FinishOpen() {
    _isDialogOpened = true;
    CallIfSet(OnOpen);
}

void GuiController::FinishClose() {
    // Taps are allowed again before `OnClose`, since its action may let the controller go.
    m_CanvasGroup->SetInteractable(true);
    CallIfSet(OnClose);
}

} // namespace Vantoru::Gui
