/*
 * Hands out and takes back the instances of one spawn pool. The overloads for a `Transform` reduce
 * it to its scene object and go on to the `SceneObject` overloads, which ask `_pool` and turn the
 * instance into a transform again. They count on `ManagerInitialization`, which keeps a manager
 * without a pool from registering.
 */
#include "framework/modules/pool/MPool.h"

#include "engine/content/Describe.h"

namespace Tarnwick::Common::Modules::Pools {

namespace {

// An empty handle stays an empty handle, so it is the pool that decides what to do with it.
Handle<SceneObject> ObjectOf(Handle<Transform> original) {
    return original ? Handle<SceneObject>(original->Owner()) : Handle<SceneObject>();
}

Handle<Transform> TransformOf(Handle<SceneObject> instance) {
    return instance ? Handle<Transform>(instance->GetTransform()) : Handle<Transform>();
}

} // namespace

ENGINE_DESCRIBE(MPool, Manager<>, "Tarnwick.Common.Modules.Pool.MPool") {
    type.Field("_pool", &MPool::_pool);
}

Task<> MPool::ManagerInitialization() {
    if (!_pool) {
        LogError("SpawnPool not stated!");
        LogError("Initialization failed!");
        AbortRegistration();
    }
    // Makes this a coroutine, which is what produces the `Task` although nothing is awaited.
    co_return;
}

Handle<Transform> MPool::Spawn(Handle<Transform> original) {
    return Spawn(ObjectOf(original));
}

Handle<Transform> MPool::Spawn(Handle<SceneObject> original) {
    return TransformOf(_pool->Spawn(original));
}

Handle<Transform> MPool::Spawn(Handle<Transform> original, Vec3 position, Quat rotation) {
    return Spawn(ObjectOf(original), position, rotation);
}

Handle<Transform> MPool::Spawn(Handle<SceneObject> original, Vec3 position, Quat rotation) {
    return TransformOf(_pool->Spawn(original, position, rotation));
}

Handle<Transform> MPool::Spawn(Handle<Transform> original, Vec3 position, Quat rotation, Handle<Transform> parent) {
    return Spawn(ObjectOf(original), position, rotation, parent);
}

Handle<Transform> MPool::Spawn(Handle<SceneObject> original, Vec3 position, Quat rotation, Handle<Transform> parent) {
    return TransformOf(_pool->Spawn(original, position, rotation, parent));
}

Handle<Transform> MPool::Spawn(Handle<Transform> original, Handle<Transform> parent, Vec3 localPosition,
                               Quat localRotation) {
    return Spawn(ObjectOf(original), parent, localPosition, localRotation);
}

Handle<Transform> MPool::Spawn(Handle<SceneObject> original, Handle<Transform> parent, Vec3 localPosition,
                               Quat localRotation) {
    const Handle<Transform> instance = Spawn(original);
    // Parented before it is placed, because local values are measured from the parent; a later
    // change of parent could alter them.
    instance->SetParent(parent);
    instance->SetLocalPosition(localPosition);
    instance->SetLocalRotation(localRotation);
    return instance;
}

void MPool::Despawn(Handle<SceneObject> instance) {
    // Taken from under the caller's parent first, so the pooled instance no longer depends on what
    // happens to that parent.
    instance->GetTransform().SetParent(_pool->GetTransform());
    _pool->Despawn(instance);
}

// The whole owning object goes back, not just the component.
void MPool::Despawn(Handle<Component> instance) {
    Despawn(Handle<SceneObject>(instance->Owner()));
}

} // namespace Tarnwick::Common::Modules::Pools
