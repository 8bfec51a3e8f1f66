#pragma once

#include "framework/modules/pool/MPool.h"

/// Spawns and despawns through the registered `MPool`. Without one, each call logs an error and does nothing; a spawn
/// then gives an empty handle.
namespace Tarnwick::Common::Modules::Pools::Pool {

Handle<Transform> Spawn(Handle<Transform> original);
Handle<Transform> Spawn(Handle<SceneObject> original);
Handle<Transform> Spawn(Handle<Transform> original, Vec3 position, Quat rotation);
Handle<Transform> Spawn(Handle<SceneObject> original, Vec3 position, Quat rotation);
Handle<Transform> Spawn(Handle<Transform> original, Vec3 position, Quat rotation, Handle<Transform> parent);
Handle<Transform> Spawn(Handle<SceneObject> original, Vec3 position, Quat rotation, Handle<Transform> parent);
Handle<Transform> Spawn(Handle<Transform> original, Handle<Transform> parent, Vec3 localPosition, Quat localRotation);
Handle<Transform> Spawn(Handle<SceneObject> original, Handle<Transform> parent, Vec3 localPosition, Quat localRotation);

void Despawn(Handle<SceneObject> instance);
void Despawn(Handle<Component> instance);

} // namespace Tarnwick::Common::Modules::Pools::Pool
