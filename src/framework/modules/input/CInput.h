#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/RectTransform.h"
#include "framework/contracts/Contract.h"

namespace Tarnwick::Common::Modules::Input {

/// The gestures on the touch surface. Every member is output; positions are screen pixels from the bottom left.
struct CInput : Contract<CInput> {
    /// The three come at the press.
    ReactiveCommand<> OnTap;
    ReactiveCommand<> OnLeftTap;
    ReactiveCommand<> OnRightTap;
    /// At the release of a short, nearly still press.
    ReactiveCommand<> OnTimedTap;
    ReactiveCommand<Vec2> OnTapWithPosition;

    ReactiveCommand<> OnSwipeUp;
    ReactiveCommand<> OnSwipeDown;
    ReactiveCommand<> OnSwipeLeft;
    ReactiveCommand<> OnSwipeRight;

    ReactiveCommand<> OnHoldStarted;
    /// With the seconds of game time since the press.
    ReactiveCommand<float> OnHoldReleased;
    ReactiveProperty<bool> IsPressed;
    /// Between the last two drag events; zero while the pointer is still.
    ReactiveProperty<Vec2> CurrentPointerMovement;

    ReactiveProperty<bool> StaticJoystickInputActive;
    ReactiveProperty<Vec2> StaticJoystickInputStartPoint;
    /// Of length 0 to 1; keeps its value after the release.
    ReactiveProperty<Vec2> CurrentStaticJoystickInput;

    ReactiveProperty<bool> DynamicJoystickInputActive;
    ReactiveProperty<Vec2> DynamicJoystickInputStartPoint;
    /// Of length 0 to 1; zero after the release.
    ReactiveProperty<Vec2> CurrentDynamicJoystickInput;

    ReactiveProperty<Handle<RectTransform>> Rect;

    ReactiveCommand<Vec2> OnDragBegin;
    ReactiveCommand<Vec2> OnDrag;
    ReactiveCommand<Vec2> OnDragEnd;
};

} // namespace Tarnwick::Common::Modules::Input
