/*
 * Declares an event trigger that hands out its scene object, transform, controller and animator
 * through handles filled on demand by the getters.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/EventTrigger.h"
#include "framework/Namespaces.h"

namespace Vantoru {

/// A pointer-event trigger with the cached getters of `BaseGameObject`.
class TriggerGameObject : public EventTrigger {
    ENGINE_TYPE(TriggerGameObject);

public:
    Handle<SceneObject> ThisGameObject();
    Handle<Transform> ThisTransform();
    Handle<CharacterController> ChController();
    Handle<Animator> ThisAnimator();

private:
    // Empty until its getter is first called. The getters are not const because they write these
    // fields.
    Handle<SceneObject> _gameObject;
    Handle<Transform> _transform;
    Handle<CharacterController> _chController;
    Handle<Animator> _animator;
};

} // namespace Vantoru
