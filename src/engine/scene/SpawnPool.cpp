/*
 * Hands out copies of templates and takes them back for reuse. An instance is listed in `_free`
 * under its template while it waits and in `_spawned` while it is out; `Take` and `Despawn` move
 * it between the two. `Take` leaves the instance inactive, so that the `Spawn` overloads can
 * finish placing it before they activate it. Pools find each other by name through a table in the
 * run state.
 */
#include "engine/scene/SpawnPool.h"

#include "engine/content/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/scene/Instantiate.h"

#include <algorithm>

namespace Engine {

namespace {

struct Pools {
    std::unordered_map<std::string, Handle<SpawnPool>> byName;
};

} // namespace

ENGINE_DESCRIBE(SpawnPool, Component, "Engine.SpawnPool") {
    type.Field("poolName", &SpawnPool::_poolName);
    type.Field("templates", &SpawnPool::_templates);
}

Handle<SpawnPool> SpawnPool::Find(const std::string& poolName) {
    const Handle<SpawnPool> pool = RunState<Pools>().byName[poolName];
    // A handle that tests false is replaced by an empty one, so callers can also compare the
    // result with null.
    return pool ? pool : nullptr;
}

Handle<SceneObject> SpawnPool::Spawn(std::string_view templateName) {
    const auto found =
        std::ranges::find(_templates, templateName, [](const Entry& entry) { return entry.original->Name(); });
    return found == _templates.end() ? nullptr : Spawn(found->original);
}

Handle<SceneObject> SpawnPool::Spawn(Handle<SceneObject> original) {
    const Handle<SceneObject> instance = Take(original, GetTransform());
    instance->SetActive(true);
    return instance;
}

Handle<SceneObject> SpawnPool::Spawn(Handle<SceneObject> original, Vec3 position, Quat rotation,
                                     Handle<Transform> parent) {
    // The pose is set after the parent, because world position and rotation are converted into the
    // parent's space, and before activation, so that enabling callbacks see the final place.
    const Handle<SceneObject> instance = Take(original, parent ? parent : Handle(GetTransform()));
    instance->GetTransform().SetPosition(position);
    instance->GetTransform().SetRotation(rotation);
    instance->SetActive(true);
    return instance;
}

void SpawnPool::Despawn(Handle<SceneObject> instance) {
    const Handle<SceneObject>* found = _spawned.Find(instance);
    if (!found) {
        Log::Error("'{}' is not out from the pool \"{}\"", instance->Path(), _poolName);
        return;
    }
    // Copied before `Remove`, because `found` points into the map.
    const Handle<SceneObject> original = *found;
    _spawned.Remove(instance);
    // The instance has left `_spawned` but is not yet in `_free`, so callbacks run by the
    // deactivation can neither despawn it twice nor be handed it by a spawn.
    instance->SetActive(false);
    instance->GetTransform().SetParent(GetTransform(), KeepPose::Local);
    _free[original].push_back(instance);
}

void SpawnPool::Validate() {
    constexpr int MostPreloaded = 10'000;
    for (const Entry& entry : _templates) {
        // The template must be the top of its own tree and must not be the object that holds this
        // pool.
        if (!entry.original || entry.original->GetTransform().Parent() || entry.original == Handle(Owner())) {
            throw ContentError("expected a \"template\" file in every entry");
        }
        if (entry.preload < 0 || entry.preload > MostPreloaded) {
            throw ContentError(fmt::format("expected a \"preload\" from 0 to {}", MostPreloaded));
        }
    }
}

void SpawnPool::WhenCreated() {
    if (Find(_poolName)) {
        Log::Error("There is already a pool named \"{}\"", _poolName);
    } else {
        RunState<Pools>().byName[_poolName] = this;
    }
}

void SpawnPool::WhenEnabled() {
    // The flag is set before the copies are made, so enabling the pool again adds no more.
    if (std::exchange(_preloaded, true)) {
        return;
    }
    for (const Entry& entry : _templates) {
        for (int i = 0; i < entry.preload; ++i) {
            const Handle<SceneObject> instance = MakeInstance(entry.original);
            _free[entry.original].push_back(instance);
        }
    }
}

Handle<SceneObject> SpawnPool::MakeInstance(Handle<SceneObject> original) {
    // Under an inactive pool the copy could not become active, so it is made at the top of the
    // scene instead; `Take` gives it its parent later.
    const Handle<Transform> parent = Owner().ActiveInHierarchy() ? &GetTransform() : nullptr;
    const Handle<SceneObject> instance = Instantiate(original, parent);
    // On and off again, so that the first enabling happens here and not when the instance is
    // handed out.
    instance->SetActive(true);
    instance->SetActive(false);
    return instance;
}

Handle<SceneObject> SpawnPool::Take(Handle<SceneObject> original, Handle<Transform> parent) {
    Handle<SceneObject> instance;
    // Takes the newest first and drops handles that test false. With A, B and C waiting and C
    // destroyed, C is discarded, B is taken and A stays.
    for (auto& waiting = _free[original]; !instance && !waiting.empty(); waiting.pop_back()) {
        instance = waiting.back();
    }
    if (!instance) {
        instance = MakeInstance(original);
    }
    instance->GetTransform().SetParent(parent, KeepPose::Local);
    _spawned.Add(instance, original);
    return instance;
}

} // namespace Engine
