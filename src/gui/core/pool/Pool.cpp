/*
 * Hands out copies of one template and takes them back for reuse. Allocate makes inactive copies,
 * each marked with a PoolComponent that points to this pool. Spawn moves a copy from the free list
 * to the handed-out set, and Unspawn moves it back, so a copy is in one of the two at a time. The
 * destructor walks both to cut the back pointers.
 */
#include "gui/core/pool/Pool.h"

#include "engine/scene/Instantiate.h"
#include "framework/extensions/scene/SceneObjectExtensions.h"
#include "framework/logging/VantoruLog.h"
#include "gui/core/pool/PoolComponent.h"

namespace Vantoru::Gui::GuiPool {

namespace {

void ResetPose(Transform& transform) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(Quat());
    transform.SetLocalScale(Vec3(1));
}

} // namespace

Pool::Pool(Handle<SceneObject> prefab, Handle<Transform> parent) : _prefab(prefab), _parent(parent) {}

Pool::~Pool() {
    const auto forget = [this](Handle<SceneObject> copy) {
        // The copy may be destroyed already, or its component may point elsewhere by now; both are
        // skipped.
        if (const Handle<PoolComponent> pooled = copy ? copy->GetComponent<PoolComponent>() : nullptr;
            pooled && pooled->Pool == this) {
            pooled->Pool = nullptr;
        }
    };
    for (const Handle<SceneObject> copy : _freeObjects) {
        forget(copy);
    }
    for (const Handle<SceneObject> copy : _spawnedObjects) {
        forget(copy);
    }
}

Handle<SceneObject> Pool::Spawn() {
    if (_freeObjects.empty()) {
        // Guarantees that back() below has an element to return.
        Allocate(1);
    }
    const Handle<SceneObject> instance = _freeObjects.back();
    _freeObjects.pop_back();
    instance->SetActive(true);
    _spawnedObjects.Add(instance);
    return instance;
}

Handle<SceneObject> Pool::SpawnInParent(Handle<Transform> parent, bool saveOffests) {
    const Handle<SceneObject> instance = Spawn();
    instance->GetTransform().SetParent(parent, KeepPose::Local);
    ResetPose(instance->GetTransform());
    if (saveOffests) {
        Utils::SceneObjectExtensions::CopyOffsets(*_prefab, *instance);
    }
    return instance;
}

void Pool::Unspawn(Handle<SceneObject> go) {
    // This also stops a second return of the same copy, which would put it on the free list twice
    // and later hand it to two callers.
    if (!_spawnedObjects.Contains(go)) {
        Utils::VantoruLog::LogError("Trying to unspawn object from another pool");
        return;
    }
    go->GetTransform().SetParent(_parent, KeepPose::Local);
    ResetPose(go->GetTransform());
    go->SetActive(false);
    _spawnedObjects.Remove(go);
    _freeObjects.push_back(go);
}

void Pool::Allocate(int count) {
    for (int i = 0; i < count; ++i) {
        const Handle<SceneObject> instance = Instantiate(_prefab, _parent);
        ResetPose(instance->GetTransform());
        instance->SetActive(false);
        instance->AddComponent<PoolComponent>()->Pool = this;
        _freeObjects.push_back(instance);
    }
}

} // namespace Vantoru::Gui::GuiPool
