/*
 * Pointer handlers store the press and the latest drag amount, and `AfterFrame` turns them into
 * movement of `NormalizedValue`: directly while held, by decaying velocity plus magnet pull after
 * release. A press switches the magnet off; a short slow drag or `SetMagnetPosition` switches it
 * on again.
 */
#include "gui/scrollers/CustomHorizontalScroller.h"

#include "engine/content/Describe.h"
#include "engine/platform/Screen.h"
#include "engine/ui/graphics/Image.h"

#include <cmath>

namespace Vantoru::Gui {

namespace {

/// The screen width times density that a drag scale of 1 stands for.
constexpr float ReferenceWidth = 1920;
/// An engaged magnet damps this much faster.
constexpr float MagnetDamping = 0.125F;

// Keeps the fraction: 1.25 gives 0.25 and -0.25 gives 0.75. A tiny negative value can round to
// exactly 1, so both ends of the range occur.
float Wrap(float value) {
    return Math::Clamp01(value - std::floor(value));
}

float Sign(float value) {
    return value >= 0 ? 1.0F : -1.0F;
}

} // namespace

ENGINE_DESCRIBE(CustomHorizontalScroller, UiBehaviour, "Vantoru.Gui.CustomHorizontalScroller") {
    type.Field("_clickThreshold", &CustomHorizontalScroller::_clickThreshold);
    type.Field("_clickTime", &CustomHorizontalScroller::_clickTime);
    type.Field("_smallScrollTime", &CustomHorizontalScroller::_smallScrollTime);
    type.Field("_sensitivity", &CustomHorizontalScroller::_sensitivity);
    type.Field("_inertia", &CustomHorizontalScroller::_inertia);
    type.Field("_highVelocityThreshold", &CustomHorizontalScroller::_highVelocityThreshold);
    type.Field("_dragForce", &CustomHorizontalScroller::_dragForce);
    type.Field("_useMagnet", &CustomHorizontalScroller::_useMagnet);
    type.Field("_magnetPower", &CustomHorizontalScroller::_magnetPower);
    type.Field("_decelerationRate", &CustomHorizontalScroller::_decelerationRate);
    type.Field("_magnetPosition", &CustomHorizontalScroller::_magnetPosition);
    type.Field("_sideClickVelocity", &CustomHorizontalScroller::_sideClickVelocity);
    type.Field("_nextCardVelocityThreshold", &CustomHorizontalScroller::_nextCardVelocityThreshold);
    type.Field("_minDistanceToDrag", &CustomHorizontalScroller::_minDistanceToDrag);
    type.Field("_minVelocityToDrag", &CustomHorizontalScroller::_minVelocityToDrag);
    type.Field("NormalizedValue", &CustomHorizontalScroller::NormalizedValue);
}

bool CustomHorizontalScroller::HighVelocity() const {
    return std::abs(_velocity) >= _highVelocityThreshold && !_dragging;
}

float CustomHorizontalScroller::dragDelta() const {
    const float pixels = Screen::Dpi() * static_cast<float>(Screen::Width());
    // Ten pixels on a screen 1920 wide at density 2 give 10 * 1920 / 3840 = 5. A screen that
    // reports no size or density gives 0 instead of a division by zero.
    return pixels > 0 ? _dragDelta * ReferenceWidth / pixels : 0;
}

void CustomHorizontalScroller::SetMagnetPosition(float pos) {
    _magnetPosition = Math::Clamp01(pos);
    _useMagnet = true;
}

float CustomHorizontalScroller::CalculateMagneticOffset() const {
    // The limit shapes only this reported value; `AfterFrame` works with the unlimited pull.
    return _useMagnet ? Math::Clamp(MagnetPull(), -_magnetPower, _magnetPower) : 0;
}

void CustomHorizontalScroller::OnPointerDown(const PointerEvent& event) {
    _startClickTime = Time::Now();
    _startClickPos = event.position;
    _useMagnet = false;
    _dragging = true;
    _dragDelta = 0;
}

void CustomHorizontalScroller::OnPointerUp(const PointerEvent& event) {
    _dragging = false;
    const bool quick = Time::Now() - _startClickTime <= _clickTime;
    // Both sides are squared, so a threshold of 100 allows a movement of 10 pixels.
    if (quick && Math::SquaredLength(event.position - _startClickPos) <= _clickThreshold) {
        _click.Emit(Vec3(event.position, 0));
    }
}

void CustomHorizontalScroller::OnDrag(const PointerEvent& event) {
    _dragDelta = event.delta.x;
}

void CustomHorizontalScroller::OnEndDrag(const PointerEvent& /*event*/) {
    _velocity *= _dragForce;
    _dragDelta = 0;
    // The time runs from the press, not from the start of the drag. A velocity of exactly 0 is
    // sent as +1.
    if (std::abs(_velocity) < _highVelocityThreshold && Time::Now() - _startClickTime < _smallScrollTime) {
        _scrollToNext.Emit(Sign(_velocity));
        // After the handlers, so that one of them may choose where the magnet pulls.
        _useMagnet = true;
    }
    _dragging = false;
}

void CustomHorizontalScroller::WhenCreated() {
    Owner().GetOrAddComponent<Image>();
}

void CustomHorizontalScroller::Validate() {
    UiBehaviour::Validate();
    // Written as a negation so that NaN is refused as well; `AfterFrame` divides by this value.
    if (!(_inertia > 0)) {
        throw ContentError(fmt::format("_inertia must be above 0, the speed dies away over it; it is {}", _inertia));
    }
}

void CustomHorizontalScroller::AfterFrame() {
    const float seconds = Time::Delta();
    if (_dragging) {
        const float delta = dragDelta();
        // Dragging right lowers the value. The velocity kept for coasting leaves the sensitivity
        // out.
        _velocity = -delta;
        NormalizedValue = Wrap(NormalizedValue - seconds * delta * _sensitivity);
        // Used up here, so a held frame without a new drag event neither moves the value nor keeps
        // any velocity.
        _dragDelta = 0;
        return;
    }
    float pull = MagnetPull();
    float damping = _inertia;
    // A fast coast ignores the magnet until it has slowed below the threshold. With a threshold of
    // 0 every speed counts as fast, and the magnet never acts.
    if (std::abs(_velocity) >= _highVelocityThreshold || !_useMagnet) {
        pull = 0;
    } else {
        pull *= _decelerationRate;
        damping = _inertia * MagnetDamping;
    }
    _velocity = _velocity - _velocity * seconds / damping + pull;
    NormalizedValue = Wrap(NormalizedValue + seconds * _velocity);
}

float CustomHorizontalScroller::MagnetPull() const {
    float pull = _magnetPosition - NormalizedValue;
    // From 0.9 to a magnet at 0.1 the plain difference is -0.8; adding 1 gives 0.2, forward across
    // the seam.
    if (std::abs(pull) >= 0.5F) {
        pull -= Sign(pull);
    }
    return pull;
}

} // namespace Vantoru::Gui
