#pragma once

#include "engine/async/Routine.h"
#include "engine/content/AuthoredEvent.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Namespaces.h"
#include "gui/core/pool/IPoolable.h"
#include "shell/configs/SoundTypes.h"

namespace Engine {
class RectTransform;
}

namespace Vantoru::Pellworth::Gui {

/// The button of the main calls to action: it shrinks while held, overshoots on release and settles; a long press
/// can fire an event of its own and swallow the click; owners can lock it; every click requests a sound.
class SpecialButton : public Button, public Vantoru::Gui::GuiPool::IPoolable {
    ENGINE_TYPE(SpecialButton);

public:
    /// Seconds of each leg of the press animation.
    static constexpr float AnimationLegSeconds = 0.05F;

    /// The button is switched on exactly while no owner holds a lock. Owners are compared by identity.
    void Lock(bool locked, const void* lockOwner);

    /// Called just before the click event, until the result is disposed (which removes the listener) or the button
    /// is destroyed, which drops every listener.
    Disposable AddBeforeClickListner(std::function<void()> action);
    static void RemoveBeforeClickListner(Disposable& listener) { listener.Dispose(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnLongPress();

    void StartScaleAnimation(Vec3 from, Vec3 to, float time, std::function<void()> onFinish);
    void StopScaleAnimation();
    /// The anchored position that keeps `AnimationPivot` in place as `ScaleTarget` goes from one scale to the other.
    Vec2 GetCorrectPositionByScale(Vec3 currentScale, Vec3 scale) const;

    void OnSpawn() override {}
    void OnUnspawn() override {}

    bool HandlesLongPress = false;
    /// Seconds of game time that make a press long.
    float LongPressTimeout = 1;
    Configs::SoundTypes ClickSound = Configs::SoundTypes::UIButtonClick;
    /// The button's own rectangle unless the template names another.
    Handle<RectTransform> ScaleTarget;
    bool EnableAnimation = true;
    /// Normalised point of `ScaleTarget` that stays where it is while it scales.
    Vec2 AnimationPivot{0.5F, 0.5F};

    Observable<> LongPressed() const { return onLongPress.Invoked(); }

protected:
    void WhenCreated() override;
    void FirstFrame() override;
    void WhenDisabled() override;

private:
    Routine ScaleAnimation(Vec3 from, Vec3 to, float time, std::function<void()> onFinish);
    void CancelLongPress() { _longPressTimer.Dispose(); }
    /// The first animated press computes them.
    bool PosesComputed() const { return _normalAnimationScale != Vec3(0); }

    AuthoredEvent onLongPress;
    /// Pressed, resting and overshoot scales relative to the resting one, which is relative to the first press's.
    Vec3 _settingMinAnimationScale{0.95F};
    Vec3 _settingNormalAnimationScale{1};
    Vec3 _settingMaxAnimationScale{1.05F};

    std::vector<const void*> _locks;
    /// The current press has become long.
    bool held = false;
    Subject<> BeforeClick;
    /// Absolute scales; all zero until the first animated press.
    Vec3 _minAnimationScale{0};
    Vec3 _normalAnimationScale{0};
    Vec3 _maxAnimationScale{0};
    /// From an animated press until its settling leg has ended.
    bool _pointerPressed = false;
    RoutineHandle _scaleAnimation;
    Disposable _longPressTimer;
};

} // namespace Vantoru::Pellworth::Gui
