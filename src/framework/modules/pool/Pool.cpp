/*
 * Passes spawns and despawns on to the registered `MPool`, so that callers need not find the
 * manager themselves. The calls go through `SpawnWith` or `DespawnWith`, which look it up with
 * `GetManager`. Without a manager a spawn gives an empty handle and a despawn leaves the instance
 * as it is, both after a logged error.
 */
#include "framework/modules/pool/Pool.h"

#include "engine/core/Log.h"
#include "framework/managers/Managers.h"

namespace Tarnwick::Common::Modules::Pools {

namespace {

// Resolved afresh on each call and not kept, so a manager that registers later is found by the
// next call.
Handle<MPool> GetManager() {
    const Handle<MPool> manager = ManagersCore::Managers::Resolve<MPool>();
    if (!manager) {
        Log::Error("[Pool]: Action failed. MPool is not initialized.");
    }
    return manager;
}

/// Forwards to the manager's overload of the same arguments.
template <class... Args>
Handle<Transform> SpawnWith(Args... args) {
    const Handle<MPool> manager = GetManager();
    // The arguments keep the types of the calling overload, and these alone pick the overload of
    // `MPool`.
    return manager ? manager->Spawn(args...) : Handle<Transform>();
}

template <class Instance>
void DespawnWith(Instance instance) {
    if (const Handle<MPool> manager = GetManager()) {
        manager->Despawn(instance);
    }
}

} // namespace

Handle<Transform> Pool::Spawn(Handle<Transform> original) {
    return SpawnWith(original);
}

Handle<Transform> Pool::Spawn(Handle<SceneObject> original) {
    return SpawnWith(original);
}

Handle<Transform> Pool::Spawn(Handle<Transform> original, Vec3 position, Quat rotation) {
    return SpawnWith(original, position, rotation);
}

Handle<Transform> Pool::Spawn(Handle<SceneObject> original, Vec3 position, Quat rotation) {
    return SpawnWith(original, position, rotation);
}

Handle<Transform> Pool::Spawn(Handle<Transform> original, Vec3 position, Quat rotation, Handle<Transform> parent) {
    return SpawnWith(original, position, rotation, parent);
}

Handle<Transform> Pool::Spawn(Handle<SceneObject> original, Vec3 position, Quat rotation, Handle<Transform> parent) {
    return SpawnWith(original, position, rotation, parent);
}

// With the parent second, position and rotation are local to it; with the parent last, all three
// go to the pool together.
Handle<Transform> Pool::Spawn(Handle<Transform> original, Handle<Transform> parent, Vec3 localPosition,
                              Quat localRotation) {
    return SpawnWith(original, parent, localPosition, localRotation);
}

Handle<Transform> Pool::Spawn(Handle<SceneObject> original, Handle<Transform> parent, Vec3 localPosition,
                              Quat localRotation) {
    return SpawnWith(original, parent, localPosition, localRotation);
}

void Pool::Despawn(Handle<SceneObject> instance) {
    DespawnWith(instance);
}

// `MPool` goes from the component to its owner, so callers can pass whichever component they hold.
void Pool::Despawn(Handle<Component> instance) {
    DespawnWith(instance);
}

} // namespace Tarnwick::Common::Modules::Pools
