#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick::Common {

/// Destroys its object once the object's particle effect has finished.
class DestroyAfterPlay : public Behaviour {
    ENGINE_TYPE(DestroyAfterPlay);

private:
    void FirstFrame() override;
    void EachFrame() override;

    Handle<ParticleSystem> _ps;
};

} // namespace Tarnwick::Common
