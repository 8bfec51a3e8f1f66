/*
 * Gives GUI behaviours cached component getters, delayed actions and a shared channel of marks.
 * Each delayed action is wrapped in a small coroutine; all but `WaitingForInitialize` pass through
 * `StartOrRun`, which decides between starting it and running the action at once. Marks go through
 * one subject kept in the run state: creation subscribes the object, `Trigger` emits to all
 * subscribers, and destruction ends the subscription.
 */
#include "gui/core/base/BaseGameObject.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/RunState.h"
#include "engine/reactive/Subject.h"
#include "framework/logging/VantoruLog.h"

namespace Vantoru {

namespace {

// The type itself is the key to the shared subject, so raiser and receiver need no reference to
// each other.
struct TriggerMarks {
    Subject<TriggerMark> raised;
};

// Only a found component is kept. A missing one is looked up again at each call, so one added
// later is still found.
template <class T>
Handle<T> Cached(Handle<T>& cache, const SceneObject& object) {
    if (!cache) {
        cache = object.GetComponent<T>();
    }
    return cache;
}

void RunIfSet(const std::function<void()>& a) {
    if (a) {
        a();
    }
}

} // namespace

ENGINE_DESCRIBE(BaseGameObject, Behaviour, "Vantoru.BaseGameObject") {
    type.Abstract();
}

Handle<SceneObject> BaseGameObject::ThisGameObject() {
    if (!_gameObject) {
        _gameObject = &Owner();
    }
    return _gameObject;
}

Handle<Transform> BaseGameObject::ThisTransform() {
    if (!_transform) {
        _transform = &GetTransform();
    }
    return _transform;
}

Handle<RectTransform> BaseGameObject::ThisRectTransform() {
    // A cast of the cached transform, so it needs no cache of its own.
    return ThisTransform().As<RectTransform>();
}

Handle<CharacterController> BaseGameObject::ChController() {
    return Cached(_chController, Owner());
}

Handle<RigidBody> BaseGameObject::ThisRigidbody() {
    return Cached(_rigidbody, Owner());
}

Handle<Animator> BaseGameObject::ThisAnimator() {
    return Cached(_animator, Owner());
}

void BaseGameObject::WhenCreated() {
    if (const Handle<Animator> animator = ThisAnimator()) {
        animator->SetWarningsEnabled(false);
    }
    // The lambda holds a bare `this`, so the subscription must not outlive the object;
    // `WhenDestroyed` ends it.
    _onTrigger = RunState<TriggerMarks>().raised.Subscribe([this](TriggerMark mark) { OnTrigger(mark); });
}

void BaseGameObject::WhenDestroyed() {
    _onTrigger.Dispose();
}

void BaseGameObject::Trigger(TriggerMark mark) {
    // The raising object is subscribed too and receives its own mark.
    RunState<TriggerMarks>().raised.Emit(mark);
}

RoutineHandle BaseGameObject::Call(float t, std::function<void()> a) {
    // The routine gets a copy of the action, not a moved one, because `StartOrRun` may have to run
    // the action itself. The calls below do the same.
    return StartOrRun(DelayedActionCoroutine(t, a), a);
}

RoutineHandle BaseGameObject::OnNextFrame(std::function<void()> a) {
    return StartOrRun(NextFrameActionCoroutine(a), a);
}

RoutineHandle BaseGameObject::OnEndOfFrame(std::function<void()> a) {
    return StartOrRun(WaitForEndOfFrame(a), a);
}

RoutineHandle BaseGameObject::OnFixedUpdate(std::function<void()> a) {
    return StartOrRun(WaitForFixedUpdate(a), a);
}

RoutineHandle BaseGameObject::WaitForFrames(int count, std::function<void()> a) {
    return StartOrRun(WaitForFramesCoroutine(count, a), a);
}

RoutineHandle BaseGameObject::WaitingForInitialize(Handle<Object> o, std::function<void()> a) {
    Utils::VantoruLog::Log(o ? o->Type().FullName() : "null");
    // Starts the routine directly, so unlike the others it never runs the action at once for an
    // inactive object. With no second user, the action can be moved.
    return StartRoutine(WaitingForInit(o, std::move(a)));
}

RoutineHandle BaseGameObject::StartOrRun(Routine routine, const std::function<void()>& a) {
    // On this path the routine passed in is dropped without being started, so the action runs
    // once, not twice.
    if (!IsActiveAndEnabled()) {
        RunIfSet(a);
        return {};
    }
    return StartRoutine(std::move(routine));
}

Routine BaseGameObject::DelayedActionCoroutine(float t, std::function<void()> a) {
    // This wait comes on top of `t`, so even a delay of 0 does not run the action in the calling
    // frame.
    co_await Wait::NextFrame();
    co_await Wait::Seconds(t);
    RunIfSet(a);
}

Routine BaseGameObject::NextFrameActionCoroutine(std::function<void()> a) {
    co_await Wait::NextFrame();
    co_await Wait::EndOfFrame();
    RunIfSet(a);
}

Routine BaseGameObject::WaitForEndOfFrame(std::function<void()> a) {
    co_await Wait::EndOfFrame();
    RunIfSet(a);
}

Routine BaseGameObject::WaitForFixedUpdate(std::function<void()> a) {
    co_await Wait::NextPhysicsStep();
    RunIfSet(a);
}

Routine BaseGameObject::WaitForFramesCoroutine(int count, std::function<void()> a) {
    for (int frame = 0; frame < count; ++frame) {
        co_await Wait::NextFrame();
    }
    RunIfSet(a);
}

Routine BaseGameObject::WaitingForInit(Handle<Object> o, std::function<void()> a) {
    // The reference it was given never changes: a given object counts even once it is gone, and none never comes.
    co_await Wait::NextFrame();
    while (o == Handle<Object>()) {
        co_await Wait::NextFrame();
    }
    RunIfSet(a);
}

} // namespace Vantoru
