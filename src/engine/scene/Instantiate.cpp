#include "engine/scene/Instantiate.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

ObjectId Detail::Instantiate(Object& original, const Placement& placement) {
    const Component* component = Cast<Component>(original);
    SceneObject& source = component ? component->Owner() : dynamic_cast<SceneObject&>(original);
    Transform* parent = placement.parent == nullptr ? nullptr : &*placement.parent;

    Scene& scene = Scene::Current();
    SceneObject& copy = scene.CopyOutside(source);
    ObjectId counterpart = copy.Id();
    if (component) {
        const auto components = source.GetComponents<Component>();
        const auto index = std::ranges::find(components, component->Id(), &Handle<Component>::Id) - components.begin();
        counterpart = copy.GetComponents<Component>()[static_cast<std::size_t>(index)].Id();
    }

    scene.Enter(copy, parent, [&] {
        if (placement.position) {
            copy.GetTransform().SetPosition(*placement.position);
            copy.GetTransform().SetRotation(placement.rotation);
        }
    });
    return counterpart;
}

} // namespace Engine
