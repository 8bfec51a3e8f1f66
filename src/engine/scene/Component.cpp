/*
 * Passes a component's destruction on to the current scene, which runs the whole procedure.
 */
#include "engine/scene/Component.h"

#include "engine/content/Describe.h"
#include "engine/scene/Scene.h"

namespace Engine {

ENGINE_DESCRIBE(Component, Object, "Engine.Component") {
    type.Abstract();
}

void Component::Demolish() {
    Scene::Current().Demolish(*this);
}

} // namespace Engine
