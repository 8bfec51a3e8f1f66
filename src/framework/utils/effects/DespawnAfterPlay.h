#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class ParticleSystem;
class SpawnPool;
} // namespace Engine

namespace Tarnwick::Common {

/// Returns its object to the pool "SpawnPool" once the object's particle effect has finished; destroys it where
/// there is no such pool.
class DespawnAfterPlay : public Behaviour {
    ENGINE_TYPE(DespawnAfterPlay);

public:
    static constexpr const char* PoolName = "SpawnPool";

private:
    void WhenCreated() override;
    void EachFrame() override;

    Handle<ParticleSystem> _ps;
    Handle<SpawnPool> _spawnPool;
};

} // namespace Tarnwick::Common
