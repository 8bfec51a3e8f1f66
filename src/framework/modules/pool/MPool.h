#pragma once

#include "engine/scene/SpawnPool.h"
#include "framework/managers/Manager.h"

// The namespace takes a plural beside the facade `Pool`.
namespace Tarnwick::Common::Modules::Pools {

/// Spawns and despawns through the scene's spawn pool; it registers only when it has one. Each spawn gives the
/// transform of an active instance.
class MPool : public ManagersCore::Manager<MPool> {
    ENGINE_TYPE(MPool);

public:
    Handle<Transform> Spawn(Handle<Transform> original);
    Handle<Transform> Spawn(Handle<SceneObject> original);
    Handle<Transform> Spawn(Handle<Transform> original, Vec3 position, Quat rotation);
    Handle<Transform> Spawn(Handle<SceneObject> original, Vec3 position, Quat rotation);
    Handle<Transform> Spawn(Handle<Transform> original, Vec3 position, Quat rotation, Handle<Transform> parent);
    Handle<Transform> Spawn(Handle<SceneObject> original, Vec3 position, Quat rotation, Handle<Transform> parent);
    /// Parents the instance first, then places it locally.
    Handle<Transform> Spawn(Handle<Transform> original, Handle<Transform> parent, Vec3 localPosition,
                            Quat localRotation);
    Handle<Transform> Spawn(Handle<SceneObject> original, Handle<Transform> parent, Vec3 localPosition,
                            Quat localRotation);

    /// Puts the instance back under the pool's own object, inactive.
    void Despawn(Handle<SceneObject> instance);
    void Despawn(Handle<Component> instance);

protected:
    Task<> ManagerInitialization() override;

private:
    Handle<SpawnPool> _pool;
};

} // namespace Tarnwick::Common::Modules::Pools
