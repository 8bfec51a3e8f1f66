/*
 * Fills each handle on the first call that needs it and returns the kept one afterwards. Because a
 * handle is tested on every call, an empty one is looked up again, and a component added later is
 * still found.
 */
#include "gui/core/base/TriggerGameObject.h"

#include "engine/content/Describe.h"

namespace Vantoru {

ENGINE_DESCRIBE(TriggerGameObject, EventTrigger, "Vantoru.TriggerGameObject") {}

Handle<SceneObject> TriggerGameObject::ThisGameObject() {
    if (!_gameObject) {
        _gameObject = &Owner();
    }
    return _gameObject;
}

Handle<Transform> TriggerGameObject::ThisTransform() {
    if (!_transform) {
        _transform = &GetTransform();
    }
    return _transform;
}

Handle<CharacterController> TriggerGameObject::ChController() {
    if (!_chController) {
        _chController = GetComponent<CharacterController>();
    }
    return _chController;
}

Handle<Animator> TriggerGameObject::ThisAnimator() {
    if (!_animator) {
        _animator = GetComponent<Animator>();
    }
    return _animator;
}

} // namespace Vantoru
