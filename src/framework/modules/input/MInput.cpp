/*
 * Turns the pointer events on one image into the gestures of the CInput contract. Enabling binds
 * groups of handlers to the event streams: swipes, hold, taps, two joysticks, movement and plain
 * drags. They keep their state in members between press and release, and some of it crosses
 * groups, such as the press time that the hold handler stores and the tap handler compares.
 * Several handlers rely on the order of binding. Disabling drops the subscriptions and pending
 * timers, so that enabling again can bind afresh.
 */
#include "framework/modules/input/MInput.h"

#include "engine/content/Describe.h"
#include "engine/platform/Screen.h"
#include "engine/reactive/Streams.h"
#include "engine/ui/graphics/Image.h"
#include "framework/contracts/ContractExtension.h"
#include "framework/modules/Modules.h"

namespace Tarnwick::Common::Modules::Input {

using enum PointerEventType;

namespace {

constexpr float ReferenceArea = 1920 * 1080;
constexpr double StillPointerSeconds = 0.01;

// Scales by area, not by width: 1920 x 1080 leaves a distance as it is, while 960 x 540 turns 100
// into 25.
float ForScreen(float distance) {
    return distance * (static_cast<float>(Screen::Width() * Screen::Height()) / ReferenceArea);
}

// For distances that serve as a limit or in a divisor; a setting of 0 becomes one pixel.
float NonZeroForScreen(float distance) {
    const float scaled = ForScreen(distance);
    return scaled == 0 ? 1 : scaled;
}

struct Joystick {
    // Locks an axis by copying the anchor's coordinate, which makes the offset on it 0.
    // Restricting a point twice changes nothing more.
    Vec2 Restrict(Vec2 anchor, Vec2 pointer) const {
        return {axes == MInput::ActiveAxes::OnlyY ? anchor.x : pointer.x,
                axes == MInput::ActiveAxes::OnlyX ? anchor.y : pointer.y};
    }

    // Grows from 0 at the edge of the dead zone to 1 at the full distance. With a dead zone of 20
    // and a full distance of 120, a pointer 70 away gives (70 - 20) / (120 - 20) = 0.5.
    Vec2 Deflection(Vec2 anchor, Vec2 pointer) const {
        const Vec2 offset = Restrict(anchor, pointer) - anchor;
        const float beyondDeadZone = glm::length(offset) - deadZone;
        // Also catches a pointer on the anchor, whose offset has no direction to normalise.
        if (beyondDeadZone <= 0) {
            return Vec2(0);
        }
        return Math::Normalized(offset) * Math::Clamp01(beyondDeadZone / (fullDistance - deadZone));
    }

    MInput::ActiveAxes axes;
    float deadZone;
    float fullDistance;
};

} // namespace

ENGINE_DESCRIBE(MInput, Behaviour, "Tarnwick.Common.Modules.Input.MInput") {
    type.Field("_inputImage", &MInput::_inputImage);
    type.Field("_dJoysticActiveAxes", &MInput::_dJoysticActiveAxes);
    type.Field("_dJoystickMinInputDistanceFromAnchor", &MInput::_dJoystickMinInputDistanceFromAnchor);
    type.Field("_dJoystickMaxInputDistanceFromAnchor", &MInput::_dJoystickMaxInputDistanceFromAnchor);
    type.Field("_anchorPointMaxDistance", &MInput::_anchorPointMaxDistance);
    type.Field("_useSmoothAnchorMovement", &MInput::_useSmoothAnchorMovement);
    type.Field("_anchorPointVelocity", &MInput::_anchorPointVelocity);
    type.Field("_sJoysticActiveAxes", &MInput::_sJoysticActiveAxes);
    type.Field("_sJoystickMinInputDistanceFromAnchor", &MInput::_sJoystickMinInputDistanceFromAnchor);
    type.Field("_sJoystickMaxInputDistanceFromAnchor", &MInput::_sJoystickMaxInputDistanceFromAnchor);
    type.Field("_usePresetAnchorPosition", &MInput::_usePresetAnchorPosition);
    type.Field("_presetAnchor", &MInput::_presetAnchor);
    type.Field("_inputRectTransform", &MInput::_inputRectTransform);
    type.Field("_horizontalSwipeSensitivity", &MInput::_horizontalSwipeSensitivity);
    type.Field("_verticalSwipeSensitivity", &MInput::_verticalSwipeSensitivity);
    type.Field("_secondHorizontalSwipeSensitivity", &MInput::_secondHorizontalSwipeSensitivity);
    type.Field("_secondVerticalSwipeSensitivity", &MInput::_secondVerticalSwipeSensitivity);
    type.Field("_swipeResetDistance", &MInput::_swipeResetDistance);
    type.Field("_timedTapTime", &MInput::_timedTapTime);
    type.Field("_timedTapDistance", &MInput::_timedTapDistance);
    type.Field("_pointerPositionTimeAgoTime", &MInput::_pointerPositionTimeAgoTime);
}

// The order of binding is the order in which one event's gestures are raised.
void MInput::WhenEnabled() {
    _contract = Extensions::ContractExtension::Get<CInput>(this);
    BindSwipes();
    BindHold();
    BindTaps();
    BindStaticJoystick();
    BindPointerMovement();
    BindDynamicJoystick();
    BindDragEvents();
    _contract->Rect.SetValue(_inputRectTransform);
    // The contract stays registered while the module is disabled.
    if (All().Resolve<CInput>() != _contract) {
        // Comes after the handlers and Rect are set, so that whoever resolves the contract finds
        // it ready.
        All().Register(_contract);
    }
}

// The contract's values stay as they are. The three extra disposables hold the frame checks and
// the movement timer, kept apart so that a press or a drag can renew them alone.
void MInput::WhenDisabled() {
    _lifetimeDisposables.Clear();
    _absenceOfPointerHorizontalMovementDisposable.Clear();
    _absenceOfPointerVerticalMovementDisposable.Clear();
    _absenceOfPointerMovementDisposable.Clear();
}

Observable<PointerEvent> MInput::Events(PointerEventType type) const {
    return EventTrigger::Stream(_inputImage->Owner(), type);
}

// Hands over the position alone; code that needs more of the event, such as its delta, subscribes
// to Events itself.
void MInput::On(PointerEventType type, std::function<void(Vec2)> handle) {
    Events(type)
        .Subscribe([handle = std::move(handle)](const PointerEvent& event) { handle(event.position); })
        .AddTo(_lifetimeDisposables);
}

// TrackDirection has to run before the handler that stores the new position. A change of direction
// then restarts the swipe at the previous position, the turning point: going right from 100 to 150
// and back to 140 makes 150 the new start, and DetectSwipe measures 10.
void MInput::BindSwipes() {
    Events(Drag)
        .Subscribe([this](const PointerEvent& event) {
            TrackDirection(Horizontal(), event);
            TrackDirection(Vertical(), event);
        })
        .AddTo(_lifetimeDisposables);
    // Replays the drag positions late, so that `_pointerPositionTimeAgo` trails the pointer.
    Events(Drag)
        .Delay(_pointerPositionTimeAgoTime)
        .Subscribe([this](const PointerEvent& event) { _pointerPositionTimeAgo.SetValue(event.position); })
        .AddTo(_lifetimeDisposables);
    On(Drag, [this](Vec2 position) {
        _currentPointerPosition.SetValue(position);
        DetectSwipe(Horizontal(), HorizontalThreshold(), _contract->OnSwipeRight, _contract->OnSwipeLeft);
        DetectSwipe(Vertical(), VerticalThreshold(), _contract->OnSwipeUp, _contract->OnSwipeDown);
    });
    On(Down, [this](Vec2 position) { BeginSwipes(position); });
    // The release itself raises no swipe. It ends the frame checks, which would otherwise run on
    // with no pointer down.
    On(Up, [this](Vec2 position) {
        _currentPointerPosition.SetValue(position);
        _absenceOfPointerHorizontalMovementDisposable.Clear();
        _absenceOfPointerVerticalMovementDisposable.Clear();
    });
}

void MInput::BindHold() {
    On(Down, [this](Vec2) {
        _contract->OnHoldStarted.Execute();
        _contract->IsPressed.SetValue(true);
        _pressTime = Time::Now();
    });
    On(Up, [this](Vec2) {
        // Comes before IsPressed turns false, so its subscribers still read true.
        _contract->OnHoldReleased.Execute(static_cast<float>(Time::Now() - _pressTime));
        _contract->IsPressed.SetValue(false);
    });
}

void MInput::BindTaps() {
    On(Down, [this](Vec2 position) {
        _pressPosition = position;
        _contract->OnTap.Execute();
        _contract->OnTapWithPosition.Execute(position);
        // Whole pixels: at a width of 1080 the middle is 540, and a press at exactly 540 counts as
        // left.
        const int middle = Screen::Width() / 2;
        (position.x > static_cast<float>(middle) ? _contract->OnRightTap : _contract->OnLeftTap).Execute();
    });
    On(Up, [this](Vec2 position) {
        // Both limits are inclusive. The distance is in plain pixels, not scaled to the screen
        // like those of the joysticks.
        if (Time::Now() - _pressTime <= _timedTapTime && glm::distance(position, _pressPosition) <= _timedTapDistance) {
            _contract->OnTimedTap.Execute();
        }
    });
}

// With a preset anchor the joystick is active from press to release; without one, the press sets
// the anchor and the drag's begin and end switch the joystick. The scaled distances are fixed
// here, so a new screen size counts from the next enabling on.
void MInput::BindStaticJoystick() {
    const Joystick joystick{_sJoysticActiveAxes, ForScreen(_sJoystickMinInputDistanceFromAnchor),
                            NonZeroForScreen(_sJoystickMaxInputDistanceFromAnchor)};
    // The handlers keep this reference, so the contract has to outlive their subscriptions.
    CInput& input = *_contract;
    const auto deflect = [&input, joystick](Vec2 position) {
        const Vec2 anchor = input.StaticJoystickInputStartPoint.Value();
        input.CurrentStaticJoystickInput.SetValue(joystick.Deflection(anchor, position));
    };

    input.StaticJoystickInputActive.SetValue(false);
    if (_usePresetAnchorPosition) {
        input.StaticJoystickInputStartPoint.SetValue(_presetAnchor->Position());
        // Bound before the handler that sets the active flag, so whoever reacts to the flag finds
        // the new deflection.
        On(Down, deflect);
    } else {
        On(Down, [&input](Vec2 position) { input.StaticJoystickInputStartPoint.SetValue(position); });
    }
    On(_usePresetAnchorPosition ? Down : BeginDrag, [&input](Vec2) { input.StaticJoystickInputActive.SetValue(true); });
    On(Drag, deflect);
    On(_usePresetAnchorPosition ? Up : EndDrag, [&input](Vec2) { input.StaticJoystickInputActive.SetValue(false); });
}

void MInput::BindPointerMovement() {
    const auto stop = [this] { _contract->CurrentPointerMovement.SetValue(Vec2(0)); };
    // Without this, the first drag would be measured from the end of the previous gesture.
    On(Down, [this](Vec2 position) { _lastMovementPosition = position; });
    On(Drag, [this, stop](Vec2 position) {
        _contract->CurrentPointerMovement.SetValue(position - std::exchange(_lastMovementPosition, position));
        // Cancels the timer of the previous drag event, which could otherwise zero the movement
        // just set.
        _absenceOfPointerMovementDisposable.Clear();
        Streams::Timer(StillPointerSeconds).Subscribe(stop).AddTo(_absenceOfPointerMovementDisposable);
    });
    On(Up, [stop](Vec2) { stop(); });
}

// The anchor starts at the press and follows once the pointer is farther away than the leash: in
// one jump within the drag event, or step by step in a frame stream when smooth movement is on.
void MInput::BindDynamicJoystick() {
    const Joystick joystick{_dJoysticActiveAxes, ForScreen(_dJoystickMinInputDistanceFromAnchor),
                            NonZeroForScreen(_dJoystickMaxInputDistanceFromAnchor)};
    const float leash = NonZeroForScreen(_anchorPointMaxDistance);
    const float velocity = ForScreen(_anchorPointVelocity);
    const auto lags = [this, leash] { return glm::distance(_dynamicPointer, _dynamicAnchor) > leash; };
    const auto towardsPointer = [this] { return Math::Normalized(_dynamicPointer - _dynamicAnchor); };
    const auto setAnchor = [this](Vec2 anchor) {
        _dynamicAnchor = anchor;
        _contract->DynamicJoystickInputStartPoint.SetValue(anchor);
    };

    _contract->DynamicJoystickInputActive.SetValue(false);
    On(Down, setAnchor);
    On(BeginDrag, [this](Vec2) { _contract->DynamicJoystickInputActive.SetValue(true); });
    On(Drag, [=, this](Vec2 position) {
        // On a locked axis the pointer now equals the anchor, so that axis neither stretches the
        // leash nor moves the anchor.
        _dynamicPointer = joystick.Restrict(_dynamicAnchor, position);
        if (!_useSmoothAnchorMovement && lags()) {
            // Puts the anchor half a leash from the pointer: with a leash of 100 and the pointer
            // 150 away, it moves by 100 and ends 50 away. The deflection below is measured from
            // there.
            setAnchor(_dynamicPointer - towardsPointer() * (leash / 2));
        }
        _contract->CurrentDynamicJoystickInput.SetValue(joystick.Deflection(_dynamicAnchor, _dynamicPointer));
    });
    On(EndDrag, [this](Vec2) {
        // Zeroed first, so whoever reacts to the flag turning false already reads no deflection.
        _contract->CurrentDynamicJoystickInput.SetValue(Vec2(0));
        _contract->DynamicJoystickInputActive.SetValue(false);
    });
    if (_useSmoothAnchorMovement) {
        // The velocity is a distance per frame, with no frame time in it. The anchor rests once it
        // is within the leash or the drag has ended.
        Streams::EveryFrame()
            .Where([=, this] { return _contract->DynamicJoystickInputActive.Value() && lags(); })
            .Subscribe([=, this] { setAnchor(_dynamicAnchor + towardsPointer() * velocity); })
            .AddTo(_lifetimeDisposables);
    }
}

// Bound last, so the swipes, joysticks and movement of the same event are up to date when these
// are raised.
void MInput::BindDragEvents() {
    On(BeginDrag, [this](Vec2 position) { _contract->OnDragBegin.Execute(position); });
    On(Drag, [this](Vec2 position) { _contract->OnDrag.Execute(position); });
    On(EndDrag, [this](Vec2 position) { _contract->OnDragEnd.Execute(position); });
}

// Bundles one axis for the code that both share. The state members go in as references, so a write
// through a copy of the bundle still changes this object.
MInput::SwipeAxis MInput::Horizontal() {
    return {0,
            SwipeDirection::Right,
            SwipeDirection::Left,
            _horizontalSwipesCount,
            _swipeStartPositionX,
            _swipeHorizontalDirection,
            _previousDragPosition.x,
            &MInput::ResetHorizontalSwipe};
}

// Positions count from the bottom of the screen, so Up is the rising direction.
MInput::SwipeAxis MInput::Vertical() {
    return {1,
            SwipeDirection::Up,
            SwipeDirection::Down,
            _verticalSwipesCount,
            _swipeStartPositionY,
            _swipeVerticalDirection,
            _previousDragPosition.y,
            &MInput::ResetVerticalSwipe};
}

// Puts the current and the delayed position at the press, so that no movement is left over from
// the last gesture.
void MInput::BeginSwipes(Vec2 position) {
    _currentPointerPosition.SetValue(position);
    _pointerPositionTimeAgo.SetValue(position);
    _horizontalSwipesCount = 0;
    _verticalSwipesCount = 0;
    _swipeStartPositionX = position.x;
    _swipeStartPositionY = position.y;
    CheckForAbsenceOfMovement(Horizontal(), _absenceOfPointerHorizontalMovementDisposable);
    CheckForAbsenceOfMovement(Vertical(), _absenceOfPointerVerticalMovementDisposable);
}

// Checks every frame from `_pointerPositionTimeAgoTime` after the press on.
void MInput::CheckForAbsenceOfMovement(SwipeAxis axis, CompositeDisposable& checks) {
    checks.Clear();
    Streams::EveryFrame()
        .Delay(_pointerPositionTimeAgoTime)
        .Subscribe([this, axis] {
            // With a reset distance of 10, a pointer that moved 4 in the delay time restarts its
            // swipe, so slow dragging does not add up to one. The checks go on after a reset.
            const Vec2 moved = _currentPointerPosition.Value() - _pointerPositionTimeAgo.Value();
            if (std::abs(moved[axis.index]) < _swipeResetDistance) {
                (this->*axis.reset)();
            }
        })
        .AddTo(checks);
}

void MInput::TrackDirection(SwipeAxis axis, const PointerEvent& event) {
    const float position = event.position[axis.index];
    // An unchanged coordinate restarts nothing, and neither does going on in the same direction.
    if ((position > axis.previous && axis.direction != axis.rising) ||
        (position < axis.previous && axis.direction != axis.falling)) {
        (this->*axis.reset)();
    }
    // A delta of 0 counts as falling.
    axis.direction = event.delta[axis.index] > 0 ? axis.rising : axis.falling;
    axis.previous = position;
}

void MInput::DetectSwipe(SwipeAxis axis, float threshold, ReactiveCommand<>& rising, ReactiveCommand<>& falling) {
    const float position = _currentPointerPosition.Value()[axis.index];
    if (std::abs(position - axis.start) >= threshold) {
        (position > axis.start ? rising : falling).Execute();
        // The count selects the threshold for the next swipe, and the new start lets one long drag
        // raise several.
        ++axis.count;
        axis.start = position;
    }
}

// At a width of 1080, sensitivities of 0.9 and 0.8 ask for 108 pixels for the first swipe and 216
// more for the next.
float MInput::HorizontalThreshold() const {
    const bool first = _horizontalSwipesCount == 0;
    return (1 - (first ? _horizontalSwipeSensitivity : _secondHorizontalSwipeSensitivity)) * Screen::Size().x;
}

float MInput::VerticalThreshold() const {
    if (_verticalSwipesCount == 0) {
        // Measured against the width as well, so that equal sensitivities ask for equal distances
        // on both axes.
        return (1 - _verticalSwipeSensitivity) * Screen::Size().x;
    }
    // 0 is a special case that asks for the full height: 1920 pixels on a 1080 x 1920 screen,
    // where 0.5 asks for 540.
    return _secondVerticalSwipeSensitivity == 0 ? Screen::Size().y
                                                : (1 - _secondVerticalSwipeSensitivity) * Screen::Size().x;
}

void MInput::ResetHorizontalSwipe() {
    ResetSwipe(Horizontal());
}

void MInput::ResetVerticalSwipe() {
    ResetSwipe(Vertical());
}

// With the count back at 0, the next swipe is judged by the first sensitivity again, and the
// distance covered so far is lost.
void MInput::ResetSwipe(SwipeAxis axis) {
    axis.count = 0;
    axis.direction = SwipeDirection::None;
    axis.start = _currentPointerPosition.Value()[axis.index];
}

} // namespace Tarnwick::Common::Modules::Input
