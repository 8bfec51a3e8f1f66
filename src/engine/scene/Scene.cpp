/*
 * Owns the scene objects and takes their components through creation, activity and destruction.
 * Trees are built outside the scene; `Admit` takes them in and numbers their components, and
 * `Start` constructs and activates them. `SpreadActivity` finds the objects whose activity
 * changed, and `CreateIfDue` and `SwitchIfDue` bring components in line with the flags.
 * Destruction switches a tree off, says farewell and passes ownership to `Lifetime`. Callbacks may
 * change the scene at many of these steps, so flags are set before the calls and handles are
 * tested after them.
 */
#include "engine/scene/Scene.h"

#include "engine/async/Wait.h"
#include "engine/content/CopyMap.h"
#include "engine/content/TreeReader.h"
#include "engine/core/Lifetime.h"
#include "engine/core/RunState.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

Component& AsComponent(const std::unique_ptr<Object>& object) {
    return static_cast<Component&>(*object);
}

} // namespace

Scene& Scene::Current() {
    return RunState<Scene>();
}

void Scene::Load(const std::string& name) {
    // Read before anything is demolished, so if reading throws, the current scene is still whole.
    const std::vector<Handle<SceneObject>> loaded = TreeReader::ReadScene("scenes/" + name + ".json");
    // `Roots` returns a separate list of handles, because demolishing one root changes `_roots`
    // and its callbacks may destroy others.
    for (const Handle<SceneObject> root : Roots()) {
        if (root && !root->_keptAcrossScenes) {
            Demolish(*root);
        }
    }

    Components admitted;
    std::vector<SceneObject*> roots;
    for (const Handle<SceneObject> root : loaded) {
        // Every root is admitted and linked before `Start` runs the first callback, so callbacks
        // find the whole new scene in place.
        Admit(*root, admitted);
        root->_transform->Link(nullptr);
        roots.push_back(&*root);
    }
    Start(admitted, roots);
}

// The name is taken by value, since the coroutine goes on after the call that began it.
Task<> Scene::LoadAsync(std::string name) {
    co_await Wait::NextFrame();
    Current().Load(name);
}

std::vector<Handle<SceneObject>> Scene::Roots() const {
    std::vector<Handle<SceneObject>> roots;
    roots.reserve(_roots.size());
    for (const Transform* root : _roots) {
        roots.emplace_back(root->Owner());
    }
    return roots;
}

SceneObject& Scene::CreateOutside(std::string name, const TypeInfo& transformType) {
    if (!transformType.IsA(TypeOf<Transform>())) {
        throw InvalidOperationError(transformType.FullName() + " is not a transform");
    }
    SceneObject& object = NewObject(std::move(name));
    // The transform has to be the first component: `Attach` takes whichever comes first for it.
    // The type check above is what makes that cast valid.
    Attach(object, transformType);
    return object;
}

SceneObject& Scene::CopyOutside(SceneObject& original) {
    ObjectId counterpart;
    return CopyOutside(original, original, counterpart);
}

SceneObject& Scene::CopyOutside(SceneObject& original, const Object& part, ObjectId& counterpart) {
    CopyMap copies;
    SceneObject& copy = CopyStructure(original, copies);
    // Fields wait until the whole structure exists, so that a reference to any object or component
    // of the tree already has its counterpart.
    copies.CopyFields();
    counterpart = copies(Handle<Object>::Unchecked(part.Id())).Id();
    return copy;
}

void Scene::Enter(SceneObject& root, Transform* parent, const std::function<void()>& place) {
    // The new tree is already in the store, so it is demolished before the throw, or it would stay
    // there until shutdown.
    if (parent && !parent->Owner()._inScene) {
        Demolish(root);
        throw InvalidOperationError("Cannot place an object under the template '" + parent->Owner().Path() + "'");
    }
    Components admitted;
    Admit(root, admitted);
    root._transform->Link(parent);
    if (place) {
        place();
    }
    Start(admitted, {&root});
}

// A `FirstFrame` may add components that have one of their own, so rounds go on until none is
// pending. The flush after each round also deals with what that round destroyed.
void Scene::Settle() {
    Lifetime::Current().Flush();
    while (!_firstFrame.Empty()) {
        _firstFrame.Run();
        Lifetime::Current().Flush();
    }
}

void Scene::AnnouncePause(bool paused) const {
    for (const Handle<Component> component : FindComponents<Component>()) {
        if (component && component->_created) {
            Log::Guard([&] { component->WhenApplicationPaused(paused); }, component);
        }
    }
}

void Scene::Shutdown() {
    // The handles are collected beforehand and tested one by one, since a callback may destroy
    // components that are still to come.
    for (const Handle<Component> component : FindComponents<Component>(Include::Inactive)) {
        if (component && component->_created) {
            Log::Guard([&] { component->WhenApplicationQuits(); }, component);
        }
    }
    // Everything stops before anything dies, so that no `WhenDisabled` meets a dead handle into another tree.
    for (const Handle<SceneObject> root : Roots()) {
        if (root) {
            root->SetActive(false);
        }
    }
    // The front is looked up afresh each time, because a farewell may add or destroy roots.
    while (!_roots.empty()) {
        Demolish(_roots.front()->Owner());
    }
    // What remains never entered the scene, such as templates. Going up to the root first takes
    // each tree as a whole.
    while (!_objects.empty()) {
        Demolish(_objects.back()->_transform->Root().Owner());
    }
}

SceneObject& Scene::NewObject(std::string name) {
    SceneObject& object = *_objects.emplace_back(new SceneObject());
    object._name = std::move(name);
    // The object knows its place in the store, which lets `Bury` remove it without a search.
    object._storeIndex = _objects.size() - 1;
    return object;
}

Component& Scene::Attach(SceneObject& object, const TypeInfo& type) {
    Component& component = AsComponent(object._components.emplace_back(&type, type.Create()).component);
    component._owner = &object;
    component._overridden = type.OverriddenCallbacks();
    // Pending only where `FirstFrame` is overridden; otherwise the flag would never be cleared and
    // would hold back the per-frame callbacks.
    component._firstFramePending = component._overridden.Has(Callback::FirstFrame);
    // Set before the component's own pointer is, so that a transform points to itself.
    if (!object._transform) {
        object._transform = &static_cast<Transform&>(component);
    }
    component._transform = object._transform;
    return component;
}

SceneObject& Scene::CopyStructure(SceneObject& original, CopyMap& copies) {
    SceneObject& copy = NewObject(original._name);
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copies.Add(original, copy);

    copy._components.reserve(original._components.size());
    // Components are attached in the original's order, which keeps the transform first.
    for (const auto& [type, component] : original._components) {
        copies.Add(*component, Attach(copy, *type));
    }
    for (const Transform* child : original._transform->_children) {
        CopyStructure(child->Owner(), copies)._transform->Link(copy._transform);
    }
    return copy;
}

Component& Scene::AddComponent(SceneObject& object, const TypeInfo& type) {
    Component& component = Attach(object, type);
    // Outside the scene a component only waits: `Admit` and `Start` number and construct it when
    // its tree enters.
    if (object._inScene) {
        component._order = _nextOrder++;
        Log::Guard([&] { component.WhenConstructed(); }, component);
        RefreshActivity(component);
    }
    return component;
}

// Numbers an object's components before those of its children. If the next order is 7, a parent
// with two components takes 7 and 8, and its child begins at 9.
void Scene::Admit(SceneObject& object, Components& admitted) {
    object._inScene = true;
    for (const auto& attached : object._components) {
        admitted.emplace_back(&AsComponent(attached.component))->_order = _nextOrder++;
    }
    for (const Transform* child : object._transform->_children) {
        Admit(child->Owner(), admitted);
    }
}

void Scene::Start(const Components& admitted, const std::vector<SceneObject*>& roots) {
    // Every admitted component is constructed before activity spreads, so no `WhenCreated` of this
    // batch comes before a `WhenConstructed`.
    for (Component* component : admitted) {
        Log::Guard([&] { component->WhenConstructed(); }, component);
    }
    Components activated;
    activated.reserve(admitted.size());
    for (SceneObject* root : roots) {
        SpreadActivity(*root, activated);
    }
    Reconcile(activated);
}

void Scene::RefreshActivity(SceneObject& object) {
    Components affected;
    SpreadActivity(object, affected);
    Reconcile(affected);
}

void Scene::RefreshActivity(Component& component) {
    CreateIfDue(component);
    SwitchIfDue(component);
}

// Only gathers the components of objects whose activity changed, and runs no callback, so the tree
// holds still during the walk. Parents are updated before their children, which read the parent's
// new state.
void Scene::SpreadActivity(SceneObject& object, Components& affected) {
    const Transform* parent = object._transform->_parent;
    const bool active =
        object._inScene && object._activeSelf && !object._dying && (!parent || parent->Owner()._activeInHierarchy);
    // The children depend on this object's state, so the walk can end where it stays the same. A
    // child switched off by itself shields its subtree when its parent is activated.
    if (std::exchange(object._activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& attached : object._components) {
        affected.push_back(&AsComponent(attached.component));
    }
    for (const Transform* child : object._transform->_children) {
        SpreadActivity(child->Owner(), affected);
    }
}

// A callback may switch anything, so each component is brought in line with the flags as they are at its turn.
void Scene::Reconcile(const Components& components) {
    // Two passes, so that every component of the batch has had its `WhenCreated` before the first
    // `WhenEnabled`.
    for (Component* component : components) {
        CreateIfDue(*component);
    }
    for (Component* component : components) {
        SwitchIfDue(*component);
    }
}

void Scene::CreateIfDue(Component& component) {
    // `_enabled` is not asked, so a disabled component is created too. The flag is set before the
    // call, which keeps a nested refresh from repeating it.
    if (!component._created && !component._dying && component._owner->_activeInHierarchy) {
        component._created = true;
        Log::Guard([&] { component.WhenCreated(); }, component);
    }
}

void Scene::SwitchIfDue(Component& component) {
    const bool active = component._owner->_activeInHierarchy && !component._dying;
    // Stands before the early return, so that routines stop even if the component was not running.
    if (!active) {
        component._routines.Clear();
    }
    const bool run = active && component._enabled && component._created;
    // The new state is stored before any callback, so a nested switch compares against it and each
    // change is announced once.
    if (std::exchange(component._running, run) == run) {
        return;
    }
    if (run) {
        // Listed before `WhenEnabled`, so a component whose callback throws still gets its
        // per-frame calls.
        for (CallbackList* list : {&_firstFrame, &_eachFrame, &_physicsStep, &_afterFrame}) {
            list->Offer(component);
        }
        Log::Guard([&] { component.WhenEnabled(); }, component);
    } else {
        Log::Guard([&] { component.WhenDisabled(); }, component);
    }
}

void Scene::Demolish(SceneObject& root) {
    // Marks the root before the refresh, which reads the flag to switch the tree off. A second
    // request, even from one of the callbacks below, returns at once.
    if (std::exchange(root._dying, true)) {
        return;
    }
    RefreshActivity(root);

    // The tree is collected anew until no callback has run, since one may move objects into it or out of it.
    std::vector<SceneObject*> tree;
    // A component reports a farewell at most once, so the rounds end when no new ones turn up. The
    // last round has called no farewell.
    for (bool calledBack = true; calledBack && Handle(root);) {
        calledBack = false;
        tree.clear();
        CollectTree(root, tree);
        for (SceneObject* object : tree) {
            // By index: a callback may add components to the object meanwhile.
            for (std::size_t i = 0; i < object->_components.size(); ++i) { // NOLINT(modernize-loop-convert)
                // An object that was being switched off when its destruction began may still be running.
                SwitchIfDue(AsComponent(object->_components[i].component));
            }
        }
        for (SceneObject* object : tree) {
            // Objects that an earlier farewell moved out of the tree are passed over. `|=`
            // evaluates its right side even when a call was already noted, so no farewell is
            // skipped.
            for (std::size_t i = 0; i < object->_components.size() && object->_transform->IsWithin(*root._transform);
                 ++i) {
                calledBack |= SayFarewell(AsComponent(object->_components[i].component));
            }
        }
    }
    // A callback may have destroyed an ancestor, and this tree with it.
    if (Handle(root)) {
        // Only the root is unlinked from outside; the links within the tree go down with it.
        root._transform->Unlink();
        for (SceneObject* object : tree) {
            Bury(*object);
        }
    }
}

void Scene::Demolish(Component& component) {
    SceneObject& object = *component._owner;
    if (&component == object._transform) {
        throw InvalidOperationError("The transform of '" + object.Path() + "' goes only with its object");
    }
    if (std::exchange(component._dying, true)) {
        return;
    }
    SwitchIfDue(component);
    SayFarewell(component);
    // The farewell may have destroyed the whole object, and this component with it, which leaves
    // nothing to remove.
    if (Handle(component)) {
        const auto owned = std::ranges::find_if(
            object._components, [&](const auto& attached) { return attached.component.get() == &component; });
        // Ownership moves to `Lifetime` before the emptied entry is erased. The component itself
        // lives on for now, as `Retire` below still uses it.
        Lifetime::Current().Bury(std::move(owned->component));
        object._components.erase(owned);
        component.Retire();
    }
}

void Scene::CollectTree(SceneObject& object, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (const Transform* child : object._transform->_children) {
        CollectTree(child->Owner(), objects);
    }
}

// Returns true only when `WhenDestroyed` was called, which tells `Demolish` that the tree may have
// changed. A component that was never created is marked, but gets no call.
bool Scene::SayFarewell(Component& component) {
    component._dying = true;
    if (std::exchange(component._destroyed, true) || !component._created ||
        !component._overridden.Has(Callback::WhenDestroyed)) {
        return false;
    }
    Log::Guard([&] { component.WhenDestroyed(); }, component);
    return true;
}

void Scene::Bury(SceneObject& object) {
    object._dying = true;
    object._inScene = false;
    for (const auto& attached : object._components) {
        AsComponent(attached.component).Retire();
    }
    object.Retire();

    // The last object fills the gap, so removal takes constant time. Burying index 2 of 5 moves
    // the object at 4 to 2 and corrects its `_storeIndex`; if the buried one is last, the swap
    // changes nothing.
    const std::size_t index = object._storeIndex;
    std::swap(_objects[index], _objects.back());
    _objects[index]->_storeIndex = index;
    Lifetime::Current().Bury(std::move(_objects.back()));
    _objects.pop_back();
}

} // namespace Engine
