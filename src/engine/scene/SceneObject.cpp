/*
 * Answers questions about one object's tree and components, and hands changes that can run
 * callbacks to the current `Scene`. Creation builds the object outside the scene and then enters
 * it, while `SetActive` and `AddComponent` check their input before they delegate. `Path`, `Find`
 * and `VisitTree` walk the hierarchy through the transforms, because an object has no parent or
 * child list of its own.
 */
#include "engine/scene/SceneObject.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

struct LayerChangeCount {
    std::uint64_t count = 0;
};

/// Takes the first name off the path.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The separator goes too, and the minimum covers a last name without one: "Fade" would
    // otherwise remove 5 of 4 characters. "Canvas/Fade" gives "Canvas" and leaves "Fade".
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

Transform* ChildNamed(const Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i).Owner().Name() == name) {
            return &parent.Child(i);
        }
    }
    return nullptr;
}

} // namespace

ENGINE_DESCRIBE(SceneObject, Object, "Engine.SceneObject") {
    type.Property("active", &SceneObject::ActiveSelf, &SceneObject::SetActive);
    type.Abstract();
}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<Transform> parent) {
    return Create(std::move(name), parent, TypeOf<Transform>());
}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<Transform> parent, const TypeInfo& transformType) {
    Scene& scene = Scene::Current();
    SceneObject& object = scene.CreateOutside(std::move(name), transformType);
    scene.Enter(object, parent.Get());
    return object;
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    const SceneObject* parent = ParentObject();
    return parent ? parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    // Checked before anything is stored, so a refused layer leaves the object as it was.
    if (layer < 0 || layer >= Layers::Count) {
        throw std::out_of_range("There is no layer " + std::to_string(layer));
    }
    if (std::exchange(_layer, layer) != layer) {
        ++RunState<LayerChangeCount>().count;
    }
}

std::uint64_t SceneObject::LayerChanges() {
    return RunState<LayerChangeCount>().count;
}

void SceneObject::SetActive(bool active) {
    // The new value is stored before the refresh, so callbacks that run during it already read it.
    // Setting the same value again does nothing.
    if (std::exchange(_activeSelf, active) != active) {
        Scene::Current().RefreshActivity(*this);
    }
}

void SceneObject::KeepAcrossScenes() {
    // Marks the object that is at the top when this is called, not this one.
    _transform->Root().Owner()._keptAcrossScenes = true;
}

Handle<SceneObject> SceneObject::Find(std::string_view path) {
    Transform* found = _transform;
    // An empty path finds the object itself. A missing name, or ".." at the top, makes `found`
    // null and ends the walk. The walk never backs up: of two children with the same name it
    // follows the first, even if just the second holds the rest of the path.
    while (found && !path.empty()) {
        const std::string_view step = TakeStep(path);
        if (step == "..") {
            found = found->Parent().Get();
        } else if (step != ".") {
            found = ChildNamed(*found, step);
        }
    }
    return found ? &found->Owner() : nullptr;
}

Handle<SceneObject> SceneObject::FindAmong(std::span<const Handle<SceneObject>> objects, std::string_view path) {
    // The first step is compared as a plain name, so "." and ".." have no special meaning here.
    const std::string_view name = TakeStep(path);
    const auto found = std::ranges::find(objects, name, [](Handle<SceneObject> object) { return object->Name(); });
    return found == objects.end() ? nullptr : (*found)->Find(path);
}

Handle<Component> SceneObject::AddComponent(const TypeInfo& type) {
    // A transform is refused because the object got its own when it was created.
    if (!type.IsA(TypeOf<Component>()) || type.IsA(TypeOf<Transform>()) || !CanAddComponent(type)) {
        throw InvalidOperationError("Cannot add a " + type.FullName() + " to '" + Path() + "'");
    }
    return Scene::Current().AddComponent(*this, type);
}

bool SceneObject::CanAddComponent(const TypeInfo& type) const {
    // `GetComponent` also matches derived types, so an attached component derived from `type`
    // counts as having one.
    return !GetComponent(type) || !type.HasAttribute<OnePerObject>();
}

Handle<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    const auto found = std::ranges::find_if(_components, [&](const Attached& each) { return each.type->IsA(type); });
    return found == _components.end() ? nullptr : static_cast<Component*>(found->component.get());
}

void SceneObject::Demolish() {
    Scene::Current().Demolish(*this);
}

const SceneObject* SceneObject::ParentObject() const {
    const Transform* parent = _transform->Parent().Get();
    return parent ? &parent->Owner() : nullptr;
}

void SceneObject::VisitTree(Include include, const std::function<void(const SceneObject&)>& visit) const {
    visit(*this);
    for (int i = 0; i < _transform->ChildCount(); ++i) {
        const SceneObject& child = _transform->Child(i).Owner();
        // Tests the child's own switch, not its activity in the hierarchy, so a tree under an
        // inactive ancestor can still be searched. Skipping a child skips its whole subtree.
        if (child._activeSelf || include == Include::Inactive) {
            child.VisitTree(include, visit);
        }
    }
}

} // namespace Engine
