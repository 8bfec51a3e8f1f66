/*
 * Shows, hides and fades a GUI object through the alpha of its opacity group. `SetVisible`
 * switches at once, while `CrossFadeAlpha` starts a routine that moves alpha a little each frame
 * until it is close to the target. Creation makes sure that there is a group, and the other
 * methods use it without a check, so they must run after it.
 */
#include "gui/core/base/UICanvasGroupBase.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Time.h"
#include "framework/logging/VantoruLog.h"

#include <cmath>

namespace Vantoru::UI {

namespace {

// Lets a `Lerp` fade end: it covers just a share of the remaining distance per frame and would
// otherwise creep towards its target.
constexpr float CloseEnough = 0.01F;

} // namespace

ENGINE_DESCRIBE(UICanvasGroupBase, BaseGameObject, "Vantoru.UI.UICanvasGroupBase") {
    type.Abstract();
    type.Field("m_HideAlpha", &UICanvasGroupBase::m_HideAlpha);
    type.Field("m_CanvasGroup", &UICanvasGroupBase::m_CanvasGroup);
}

Handle<RectTransform> UICanvasGroupBase::ThisRectTransform() {
    if (!_rectTransform) {
        _rectTransform = BaseGameObject::ThisRectTransform();
    }
    return _rectTransform;
}

void UICanvasGroupBase::WhenCreated() {
    BaseGameObject::WhenCreated();
    if (!m_CanvasGroup) {
        m_CanvasGroup = Owner().GetOrAddComponent<OpacityGroup>();
    }
}

bool UICanvasGroupBase::Visible() const {
    // Strictly greater, because `SetVisible(false)` may leave alpha exactly at `m_HideAlpha`. With
    // 0.3 there, an alpha of 0.3 counts as hidden.
    return Owner().ActiveSelf() && m_CanvasGroup->Alpha() > m_HideAlpha;
}

// Judged by alpha alone, not by a running fade: a group resting at 0.5 above a hide alpha of 0
// counts as in transition.
bool UICanvasGroupBase::InTransition() const {
    const float alpha = m_CanvasGroup->Alpha();
    return Owner().ActiveSelf() && m_HideAlpha < alpha && alpha < 1;
}

void UICanvasGroupBase::SetVisible(bool value, bool affectRaycasts, bool hideCompletely) {
    m_CanvasGroup->SetAlpha(value ? 1 : (hideCompletely ? 0 : m_HideAlpha));
    if (affectRaycasts) {
        m_CanvasGroup->SetBlocksInput(value);
    }
}

RoutineHandle UICanvasGroupBase::CrossFadeAlpha(float to, float speed, float delay, std::function<void()> finished) {
    return CrossFadeAlpha(to, speed, delay, TransitionType::MoveTowards, std::move(finished));
}

RoutineHandle UICanvasGroupBase::CrossFadeAlpha(float to, float speed, float delay, TransitionType transitionType,
                                                std::function<void()> finished) {
    // Two fades at once would both write alpha, so the former one is stopped first.
    _crossFade.Stop();
    _crossFade = StartRoutine(CrossFadeAlphaCoroutine(to, speed, delay, transitionType, std::move(finished)));
    return _crossFade;
}

Routine UICanvasGroupBase::CrossFadeAlphaCoroutine(float to, float speed, float delay, TransitionType transitionType,
                                                   std::function<void()> finished) {
    co_await Wait::Seconds(delay);
    while (!AlmostEquals(m_CanvasGroup->Alpha(), to)) {
        m_CanvasGroup->SetAlpha(UpdateValue(m_CanvasGroup->Alpha(), to, speed, transitionType));
        co_await Wait::NextFrame();
    }
    // Closes the last gap of at most 0.01, so that `finished` sees the exact target.
    m_CanvasGroup->SetAlpha(to);
    if (finished) {
        finished();
    }
}

bool UICanvasGroupBase::AlmostEquals(float a, float b) {
    return std::abs(a - b) <= CloseEnough;
}

float UICanvasGroupBase::UpdateValue(float current, float to, float speed, TransitionType transitionType) {
    // At speed 2 and a frame of 0.02 s the step is 0.04. `MoveTowards` goes from 0 to 1 in 25 such
    // frames, and the clamp stops it from overshooting. `Lerp` takes 4% of what remains: 0.04,
    // then 0.0784. The speed must not be negative, since the clamp needs its lower bound below or
    // equal to its upper one.
    const float step = speed * Time::Delta();
    switch (transitionType) {
    case TransitionType::MoveTowards: return current + std::clamp(to - current, -step, step);
    case TransitionType::Lerp: return current + (to - current) * step;
    }
    Utils::VantoruLog::LogErrorFormat("Invalid transition type {}", static_cast<int>(transitionType));
    return 0;
}

} // namespace Vantoru::UI
