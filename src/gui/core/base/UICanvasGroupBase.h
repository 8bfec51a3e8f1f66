#pragma once

#include "engine/ui/canvas/OpacityGroup.h"
#include "gui/core/base/BaseGameObject.h"

namespace Vantoru::UI {

/// A UI element whose visibility is the alpha of an opacity group, with an alpha cross-fade in game time.
class UICanvasGroupBase : public BaseGameObject {
    ENGINE_TYPE(UICanvasGroupBase);

public:
    enum class TransitionType { MoveTowards = 0, Lerp = 1 };

    Handle<RectTransform> ThisRectTransform();
    Handle<OpacityGroup> CanvasGroup() const { return m_CanvasGroup; }

    /// The object itself is switched on and the alpha is above the hidden one.
    bool Visible() const;
    /// The object itself is switched on and the alpha lies strictly between the hidden one and 1.
    bool InTransition() const;

    /// Hidden is `m_HideAlpha`, or 0 with `hideCompletely`; `affectRaycasts` also switches the input blocking.
    virtual void SetVisible(bool value, bool affectRaycasts, bool hideCompletely);

    /// Stops the earlier fade first, whose `finished` is then never called; the behaviour's other routines go on.
    /// `speed` is alpha per second; the fade waits `delay` seconds of game time, at least a frame.
    RoutineHandle CrossFadeAlpha(float to, float speed, float delay, std::function<void()> finished);
    RoutineHandle CrossFadeAlpha(float to, float speed, float delay, TransitionType transitionType,
                                 std::function<void()> finished);

protected:
    /// Takes the object's own opacity group, adding one, when none is authored.
    void WhenCreated() override;

    float m_HideAlpha = 0;
    Handle<RectTransform> _rectTransform;
    Handle<OpacityGroup> m_CanvasGroup;

private:
    Routine CrossFadeAlphaCoroutine(float to, float speed, float delay, TransitionType transitionType,
                                    std::function<void()> finished);
    static bool AlmostEquals(float a, float b);

    RoutineHandle _crossFade;
    static float UpdateValue(float current, float to, float speed, TransitionType transitionType);
};

ENGINE_ENUM(UICanvasGroupBase::TransitionType, MoveTowards, Lerp)

} // namespace Vantoru::UI
