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
    /// A run of swipes along one axis. It goes on while the pointer keeps moving the same way.
    struct SwipeRun {
        glm::length_t axis = 0;
        SwipeDirection rising = SwipeDirection::None;
        SwipeDirection falling = SwipeDirection::None;
        SwipeDirection direction = SwipeDirection::None;
        int count = 0;
        float start = 0;
        /// Of the last drag event, also one of an earlier press.
        float previous = 0;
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

    void BeginSwipes(Vec2 position);
    void TrackDirection(SwipeRun& run, const PointerEvent& event) const;
    void DetectSwipe(SwipeRun& run, float threshold, ReactiveCommand<>& rising, ReactiveCommand<>& falling) const;
    float HorizontalThreshold() const;
    float VerticalThreshold() const;
    void ResetSwipe(SwipeRun& run) const;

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

    SwipeRun _horizontalSwipes{0, SwipeDirection::Right, SwipeDirection::Left};
    SwipeRun _verticalSwipes{1, SwipeDirection::Up, SwipeDirection::Down};
    Vec2 _pointerPositionTimeAgo{0};
    Vec2 _currentPointerPosition{0};
    CompositeDisposable _swipeResetChecks;
    CompositeDisposable _absenceOfPointerMovementDisposable;

    double _pressTime = 0;
    Vec2 _pressPosition{0};
    Vec2 _lastMovementPosition{0};
    /// The last drag position, held to the dynamic joystick's axes.
    Vec2 _dynamicPointer{0};
    Vec2 _dynamicAnchor{0};
};

ENGINE_ENUM(MInput::ActiveAxes, OnlyX, OnlyY, BothXY)

} // namespace Tarnwick::Common::Modules::Input
