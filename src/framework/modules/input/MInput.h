#pragma once

#include "engine/ui/events/EventTrigger.h"
#include "framework/modules/input/CInput.h"

namespace Engine {
class Image;
}

namespace Tarnwick::Common::Modules::Input {

/// Turns the pointer events of one full-screen image into the gestures of `CInput`.
class MInput : public Behaviour {
    ENGINE_TYPE(MInput);

public:
    enum class ActiveAxes { OnlyX, OnlyY, BothXY };
    enum class SwipeDirection { None, Right, Left, Up, Down };

private:
    /// One axis of the swipe state. A run of swipes goes on while the pointer keeps moving the same way.
    struct SwipeAxis {
        glm::length_t index;
        SwipeDirection rising;
        SwipeDirection falling;
        int& count;
        float& start;
        SwipeDirection& direction;
        /// Of the last drag event, also one of an earlier press.
        float& previous;
        /// Re-arms the axis: its run starts afresh from where the pointer is.
        void (MInput::*reset)();
    };

    void WhenEnabled() override;
    void WhenDisabled() override;

    Observable<PointerEvent> Events(PointerEventType type) const;
    /// Calls `handle(position)` until the module is disabled.
    void On(PointerEventType type, std::function<void(Vec2)> handle);

    void BindSwipes();
    void BindHold();
    void BindTaps();
    void BindStaticJoystick();
    void BindPointerMovement();
    void BindDynamicJoystick();
    void BindDragEvents();

    SwipeAxis Horizontal();
    SwipeAxis Vertical();
    void BeginSwipes(Vec2 position);
    void CheckForAbsenceOfMovement(SwipeAxis axis, CompositeDisposable& checks);
    void TrackDirection(SwipeAxis axis, const PointerEvent& event);
    void DetectSwipe(SwipeAxis axis, float threshold, ReactiveCommand<>& rising, ReactiveCommand<>& falling);
    float HorizontalThreshold() const;
    float VerticalThreshold() const;
    void ResetHorizontalSwipe();
    void ResetVerticalSwipe();
    void ResetSwipe(SwipeAxis axis);

    std::shared_ptr<CInput> _contract;
    CompositeDisposable _lifetimeDisposables;
    Handle<Image> _inputImage;

    // The joysticks' distances are pixels of a 1080 × 1920 screen, and scale with the screen's area.

    ActiveAxes _dJoysticActiveAxes = ActiveAxes::BothXY;
    float _dJoystickMinInputDistanceFromAnchor = 10;
    float _dJoystickMaxInputDistanceFromAnchor = 150;
    /// How far the dynamic anchor may lag behind the finger.
    float _anchorPointMaxDistance = 180;
    /// Whether it then creeps after the finger or jumps.
    bool _useSmoothAnchorMovement = true;
    /// Per frame, not per second.
    float _anchorPointVelocity = 7;

    ActiveAxes _sJoysticActiveAxes = ActiveAxes::BothXY;
    float _sJoystickMinInputDistanceFromAnchor = 10;
    float _sJoystickMaxInputDistanceFromAnchor = 150;
    bool _usePresetAnchorPosition = false;
    Handle<RectTransform> _presetAnchor;
    Handle<RectTransform> _inputRectTransform;

    // A swipe takes (1 - sensitivity) of the screen's width, on both axes.

    float _horizontalSwipeSensitivity = 0.7F;
    float _verticalSwipeSensitivity = 0.7F;
    float _secondHorizontalSwipeSensitivity = 0.55F;
    /// 0 asks for the screen's whole height.
    float _secondVerticalSwipeSensitivity = 0.55F;
    /// A run ends when the pointer has moved fewer pixels than this within `_pointerPositionTimeAgoTime`.
    float _swipeResetDistance = 100;
    float _timedTapTime = 0.3F;
    float _timedTapDistance = 40;
    float _pointerPositionTimeAgoTime = 0.5F;

    /// Swipes raised in the current run.
    int _horizontalSwipesCount = 0;
    int _verticalSwipesCount = 0;
    float _swipeStartPositionX = 0;
    float _swipeStartPositionY = 0;
    SwipeDirection _swipeHorizontalDirection = SwipeDirection::None;
    SwipeDirection _swipeVerticalDirection = SwipeDirection::None;
    /// Where the pointer was `_pointerPositionTimeAgoTime` ago.
    ReactiveProperty<Vec2> _pointerPositionTimeAgo{Vec2(0)};
    ReactiveProperty<Vec2> _currentPointerPosition{Vec2(0)};
    /// The checks that re-arm a swipe run when the pointer has stayed nearly still.
    CompositeDisposable _absenceOfPointerHorizontalMovementDisposable;
    CompositeDisposable _absenceOfPointerVerticalMovementDisposable;
    /// The timer that sets the pointer's movement back to zero.
    CompositeDisposable _absenceOfPointerMovementDisposable;

    Vec2 _previousDragPosition{0};

    double _pressTime = 0;
    Vec2 _pressPosition{0};
    Vec2 _lastMovementPosition{0};
    /// The last drag position, held to the dynamic joystick's axes.
    Vec2 _dynamicPointer{0};
    Vec2 _dynamicAnchor{0};
};

ENGINE_ENUM(MInput::ActiveAxes, OnlyX, OnlyY, BothXY)

} // namespace Tarnwick::Common::Modules::Input
