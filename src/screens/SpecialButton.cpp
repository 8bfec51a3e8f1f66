/*
 * Extends the engine button with owner-based locking, a long press, a click sound and a scale
 * animation. A press starts the long-press timer and shrinks the target; a release grows it past
 * its normal size and then settles it back. The held flag carries the outcome of the timer to the
 * click handler, which uses it to suppress the click. Scaling runs as one routine at a time, and
 * the position is shifted along with the scale so that a chosen pivot stays in place.
 */
#include "screens/SpecialButton.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Time.h"
#include "engine/reactive/Streams.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/RectTransform.h"
#include "shell/managers/Sound.h"

#include <algorithm>

namespace Vantoru::Pellworth::Gui {

namespace {

/// Squared anchored-position change below which the position is left alone.
constexpr float PositionEpsilon = 0.001F;

} // namespace

ENGINE_DESCRIBE(SpecialButton, Button, "Vantoru.Pellworth.Gui.SpecialButton") {
    type.Field("HandlesLongPress", &SpecialButton::HandlesLongPress);
    type.Field("LongPressTimeout", &SpecialButton::LongPressTimeout);
    type.Field("ClickSound", &SpecialButton::ClickSound);
    type.Field("ScaleTarget", &SpecialButton::ScaleTarget);
    type.Field("onLongPress", &SpecialButton::onLongPress);
    type.Field("EnableAnimation", &SpecialButton::EnableAnimation);
    type.Field("AnimationPivot", &SpecialButton::AnimationPivot);
    type.Field("_settingMinAnimationScale", &SpecialButton::_settingMinAnimationScale);
    type.Field("_settingNormalAnimationScale", &SpecialButton::_settingNormalAnimationScale);
    type.Field("_settingMaxAnimationScale", &SpecialButton::_settingMaxAnimationScale);
}

void SpecialButton::WhenCreated() {
    Button::WhenCreated();
    if (!ScaleTarget) {
        ScaleTarget = GetComponent<RectTransform>();
    }
}

void SpecialButton::FirstFrame() {
    Button::FirstFrame();
    // At the lowest quality level the press animation is turned off for this button.
    if (QualitySettings::Current().Level() == 0) {
        EnableAnimation = false;
    }
}

// The button is enabled only while no owner holds a lock. An owner counts once however often it
// locks: if A locks twice and B once, one unlock by A leaves B's lock in force. The pointer is
// just compared, never dereferenced.
void SpecialButton::Lock(bool locked, const void* lockOwner) {
    const auto found = std::find(_locks.begin(), _locks.end(), lockOwner);
    if (locked && found == _locks.end()) {
        _locks.push_back(lockOwner);
    } else if (!locked && found != _locks.end()) {
        _locks.erase(found);
    }
    SetEnabled(_locks.empty());
}

Disposable SpecialButton::AddBeforeClickListner(std::function<void()> action) {
    return BeforeClick.Subscribe(std::move(action));
}

void SpecialButton::OnPointerDown(const PointerEvent& event) {
    if (HandlesLongPress) {
        // The flag of an earlier long press must be cleared here, or the next ordinary click would
        // be suppressed too.
        held = false;
        _longPressTimer.Dispose();
        // Tied to the button itself: one that was never active gets no disabling to cancel it.
        _longPressTimer = Streams::Timer(LongPressTimeout).Subscribe([this] { OnLongPress(); }).AddTo(*this);
    }
    Button::OnPointerDown(event);
    if (!EnableAnimation || !Interactable() || !ScaleTarget) {
        return;
    }
    _pointerPressed = true;
    // The poses are taken once and kept, because a later press may arrive in mid-animation, when
    // the local scale is not the resting one. A local scale of 2 with settings of 1, 0.9 and 1.1
    // gives 2, 1.8 and 2.2.
    if (!PosesComputed()) {
        _normalAnimationScale = ScaleTarget->LocalScale() * _settingNormalAnimationScale;
        _minAnimationScale = _settingMinAnimationScale * _normalAnimationScale;
        _maxAnimationScale = _settingMaxAnimationScale * _normalAnimationScale;
    }
    StartScaleAnimation(_normalAnimationScale, _minAnimationScale, AnimationLegSeconds, {});
}

void SpecialButton::OnPointerUp(const PointerEvent& event) {
    if (HandlesLongPress) {
        CancelLongPress();
    }
    Button::OnPointerUp(event);
    // A press that came while it could not be pressed computed no poses to animate between.
    if (!EnableAnimation || !Interactable() || !ScaleTarget || !PosesComputed()) {
        return;
    }
    // The release starts from the smallest pose even if the press leg has not finished. The
    // pressed flag is cleared only after both legs, so a disabling in between still restores the
    // normal pose.
    StartScaleAnimation(_minAnimationScale, _maxAnimationScale, AnimationLegSeconds, [this] {
        StartScaleAnimation(_maxAnimationScale, _normalAnimationScale, AnimationLegSeconds,
                            [this] { _pointerPressed = false; });
    });
}

void SpecialButton::OnPointerExit(const PointerEvent& event) {
    CancelLongPress();
    Button::OnPointerExit(event);
}

void SpecialButton::OnLongPress() {
    CancelLongPress();
    held = true;
    onLongPress.Invoke();
}

void SpecialButton::OnPointerClick(const PointerEvent& event) {
    // After a long press, neither the before-click listeners nor the button's own click run, but
    // the sound plays either way.
    if (!HandlesLongPress || !held) {
        BeforeClick.Emit();
        Button::OnPointerClick(event);
    }
    AppManagers::Sound::PlaySound(ClickSound);
}

void SpecialButton::StartScaleAnimation(Vec3 from, Vec3 to, float time, std::function<void()> onFinish) {
    StopScaleAnimation();
    // An inactive button starts no animation and does not call onFinish.
    if (!IsActiveAndEnabled()) {
        return;
    }
    _scaleAnimation = StartRoutine(ScaleAnimation(from, to, time, std::move(onFinish)));
}

void SpecialButton::StopScaleAnimation() {
    if (_scaleAnimation) {
        _scaleAnimation.Stop();
        _scaleAnimation = {};
    }
}

// Gives the anchored position that keeps the AnimationPivot point still when the scale goes from
// currentScale to scale. For a width of 100, a pivot of 0.5 and an AnimationPivot of 0, going from
// 1 to 0.9 shifts x by 0.1 * 100 * -0.5 = -5, which holds the left edge. Equal pivots give no
// shift.
Vec2 SpecialButton::GetCorrectPositionByScale(Vec3 currentScale, Vec3 scale) const {
    const Vec2 size = ScaleTarget->SizeDelta();
    return ScaleTarget->AnchoredPosition() +
           Vec2(currentScale - scale) * size * (AnimationPivot - ScaleTarget->Pivot());
}

Routine SpecialButton::ScaleAnimation(Vec3 from, Vec3 to, float time, std::function<void()> onFinish) {
    // Both end positions are worked out before the scale is touched, as they are relative to the
    // present scale and position.
    const Vec3 current = ScaleTarget->LocalScale();
    const Vec2 positionFrom = GetCorrectPositionByScale(current, from);
    const Vec2 positionTo = GetCorrectPositionByScale(current, to);
    const Vec2 travel = positionTo - positionFrom;
    const bool moves = glm::dot(travel, travel) >= PositionEpsilon;
    float elapsed = 0;
    float progress = 0;
    // The condition tests the previous pass, so one pass runs beyond 1 and is clamped to land
    // exactly on the target. With a time of 0.1 and frames of 0.04, progress is 0, 0.4, 0.8 and
    // 1.2. A time of zero gives 2 and reaches the target in the first pass.
    while (progress <= 1) {
        progress = time > 0 ? elapsed / time : 2;
        const float t = std::clamp(progress, 0.0F, 1.0F);
        ScaleTarget->SetLocalScale(from + (to - from) * t);
        if (moves) {
            ScaleTarget->SetAnchoredPosition(positionFrom + travel * t);
        }
        elapsed += Time::Delta();
        co_await Wait::NextFrame();
    }
    // The handle is cleared before onFinish, which may start the next leg and store a new handle
    // that clearing afterwards would lose.
    _scaleAnimation = {};
    if (onFinish) {
        onFinish();
    }
}

void SpecialButton::WhenDisabled() {
    Button::WhenDisabled();
    CancelLongPress();
    if (_pointerPressed && ScaleTarget) {
        // The position must be set first, since it is derived from the scale still in place. After
        // the scale was reset the difference would be zero and the shift would remain.
        ScaleTarget->SetAnchoredPosition(GetCorrectPositionByScale(ScaleTarget->LocalScale(), _normalAnimationScale));
        ScaleTarget->SetLocalScale(_normalAnimationScale);
    }
}

} // namespace Vantoru::Pellworth::Gui
