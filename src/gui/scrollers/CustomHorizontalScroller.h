#pragma once

#include "engine/reactive/Subject.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/PointerHandlers.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui {

/// Turns horizontal drags on its image into `NormalizedValue`, a scroll value that wraps round 0…1 and coasts on
/// after a drag. A magnet may pull the value to a chosen place the short way round; a short slow drag is a flick,
/// and a short tap a click. It runs on game time.
class CustomHorizontalScroller : public UiBehaviour, public PressHandler, public DragHandler {
    ENGINE_TYPE(CustomHorizontalScroller);

public:
    /// Read each frame by the view that places the cards.
    float NormalizedValue = 0;

    /// Value units per second.
    float Velocity() const { return _velocity; }
    /// At or above the threshold and not held.
    bool HighVelocity() const;

    /// The latest drag amount, scaled from pixels by the screen's density and width.
    float dragDelta() const;
    /// In screen pixels.
    void SetDragDelta(float pixels) { _dragDelta = pixels; }

    /// Clamped to 0…1; switches the magnet on.
    void SetMagnetPosition(float pos);
    /// From the value to the magnet the short way round, at most `_magnetPower` either way; 0 while it is off.
    float CalculateMagneticOffset() const;

    /// With the release position as (x, y, 0) in screen pixels.
    Observable<Vec3> Click() const { return _click; }
    /// With +1 or −1, the direction of the flick.
    Observable<float> ScrollToNext() const { return _scrollToNext; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void WhenCreated() override;
    void Validate() override;
    void AfterFrame() override;

    /// From the value to the magnet, the short way round the loop.
    float MagnetPull() const;

    /// Squared pixels.
    float _clickThreshold = 0;
    float _clickTime = 0;
    float _smallScrollTime = 0.5F;
    float _sensitivity = 1;
    /// Seconds in which the speed dies away; above 0.
    float _inertia = 0.1F;
    float _highVelocityThreshold = 0;
    float _dragForce = 1;
    bool _useMagnet = false;
    float _magnetPower = 0;
    float _decelerationRate = 1;
    float _magnetPosition = 0;
    // Authored, and read by nothing.
    float _sideClickVelocity = 0;
    float _nextCardVelocityThreshold = 0;
    float _minDistanceToDrag = 0;
    float _minVelocityToDrag = 0;

    float _velocity = 0;
    /// Game time of the last press.
    double _startClickTime = 0;
    Vec2 _startClickPos{0};
    /// The horizontal pixels of the latest drag event, rightward positive.
    float _dragDelta = 0;
    bool _dragging = false;
    Subject<Vec3> _click;
    Subject<float> _scrollToNext;
};

} // namespace Vantoru::Gui
