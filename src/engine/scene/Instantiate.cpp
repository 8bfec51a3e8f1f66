/*
 * Copies the tree around an object or component outside the scene, enters the copy, and returns
 * the id of the requested part's counterpart.
 */
#include "engine/scene/Instantiate.h"

#include "engine/scene/Scene.h"

namespace Engine {

ObjectId Detail::Instantiate(Object& original, const Placement& placement) {
    const Component* component = Cast<Component>(original);
    SceneObject& source = component ? component->Owner() : dynamic_cast<SceneObject&>(original);
    Transform* parent = placement.parent == nullptr ? nullptr : &*placement.parent;

    Scene& scene = Scene::Current();
    ObjectId counterpart;
    SceneObject& copy = scene.CopyOutside(source, original, counterpart);

    // `Enter` calls this after linking the parent, so the pose holds in the world, and before the
    // first callback, which therefore sees it.
    scene.Enter(copy, parent, [&] {
        if (placement.position) {
            copy.GetTransform().SetPosition(*placement.position);
            copy.GetTransform().SetRotation(placement.rotation);
        }
    });
    return counterpart;
}

} // namespace Engine
