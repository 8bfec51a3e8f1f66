#pragma once

#include "framework/ecs/EntityComponent.h"

namespace Engine {
class MeshRenderer;
}

namespace Vantoru::Tressel::Components {

/// The wreck of a destroyed turret, which flies apart and then removes itself.
class CDestroyedTower : public Ombrix::Core::EntityComponent<CDestroyedTower> {
    ENGINE_TYPE(CDestroyedTower);

public:
    /// Recoloured to the crowd.
    Handle<MeshRenderer> decoratedMesh;
    /// The centre of the blast.
    Handle<Transform> explosionPoint;
    /// The wreck's head, posed like the turret's.
    Handle<Transform> rotatePart;
};

} // namespace Vantoru::Tressel::Components
