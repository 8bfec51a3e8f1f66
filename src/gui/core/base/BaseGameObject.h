#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/RectTransform.h"
#include "framework/Namespaces.h"
#include "gui/core/base/TriggerMark.h"

namespace Vantoru {

/// The base behaviour of the GUI classes: cached component getters, delayed actions and the trigger marks.
class BaseGameObject : public Behaviour {
    ENGINE_TYPE(BaseGameObject);

public:
    // Each getter fetches its component again once the cached one is gone; empty when the object has none.

    Handle<SceneObject> ThisGameObject();
    Handle<Transform> ThisTransform();
    /// Empty on a plain 3D object.
    Handle<RectTransform> ThisRectTransform();
    Handle<CharacterController> ChController();
    Handle<RigidBody> ThisRigidbody();
    Handle<Animator> ThisAnimator();

protected:
    /// Derived classes that replace it call it first.
    void WhenCreated() override;
    void WhenDestroyed() override;

    /// Receives every mark raised from the creation to the destruction of this object, disabled or not.
    virtual void OnTrigger(TriggerMark /*mark*/) {}
    /// Raises the mark for every live instance, in the order in which they were created.
    void Trigger(TriggerMark mark);

    // Each runs its action later as a routine on this behaviour, or at once with an empty handle while the object
    // is inactive. A routine ends unrun when the object is deactivated or destroyed first.

    /// After the next frame and then `t` seconds of game time.
    RoutineHandle Call(float t, std::function<void()> a);
    /// At the end of the next frame.
    RoutineHandle OnNextFrame(std::function<void()> a);
    RoutineHandle OnEndOfFrame(std::function<void()> a);
    RoutineHandle OnFixedUpdate(std::function<void()> a);
    /// `count` frames later; at once when the routine starts for 0 or less.
    RoutineHandle WaitForFrames(int count, std::function<void()> a);
    /// On the next frame runs `a` when it was given an `o`, gone since or not; with an empty `o` it waits for as
    /// long as this behaviour runs.
    RoutineHandle WaitingForInitialize(Handle<Object> o, std::function<void()> a);

private:
    static Routine DelayedActionCoroutine(float t, std::function<void()> a);
    static Routine NextFrameActionCoroutine(std::function<void()> a);
    static Routine WaitForEndOfFrame(std::function<void()> a);
    static Routine WaitForFixedUpdate(std::function<void()> a);
    static Routine WaitForFramesCoroutine(int count, std::function<void()> a);
    static Routine WaitingForInit(Handle<Object> o, std::function<void()> a);

    /// Runs `a` at once unless the object is active; otherwise starts the routine.
    RoutineHandle StartOrRun(Routine routine, const std::function<void()>& a);

    Handle<SceneObject> _gameObject;
    Handle<Transform> _transform;
    Handle<CharacterController> _chController;
    Handle<Animator> _animator;
    Handle<RigidBody> _rigidbody;
    /// The subscription to the marks, from creation to destruction.
    Disposable _onTrigger;
};

} // namespace Vantoru
