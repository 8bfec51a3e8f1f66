#pragma once

#include "engine/physics/simulation/Volume.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace Engine {

struct PlacedCollider {
    Handle<Collider> collider;
    /// New each time that the collider is switched on, and rising. Contacts are known and ordered by it.
    std::uint64_t serial = 0;
    std::uint32_t transformVersion = 0;
    int layer = 0;
    bool trigger = false;
    Volume volume;
};

/// The colliders that take part in physics, in no particular order. What it hands out is up to date with the scene,
/// and lasts until a collider is added or removed.
class ColliderSet {
public:
    static ColliderSet& Current();

    /// Neither minds being called twice.
    void Add(Collider& collider);
    void Remove(Collider& collider);

    const std::vector<PlacedCollider>& All();
    /// Null for a collider that takes no part.
    const PlacedCollider* Find(const Collider& collider);
    /// By serial.
    std::vector<const PlacedCollider*> Overlapping(const Volume& volume, LayerMask layers);
    /// In tree order.
    std::vector<const PlacedCollider*> SolidPartsOf(const RigidBody& body);

private:
    /// `relayer`: an object's layer may have changed since the colliders last read theirs.
    static void CatchUp(PlacedCollider& placed, bool relayer);
    bool LayersMoved() const;

    std::vector<PlacedCollider> _colliders;
    std::uint64_t _nextSerial = 0;
    /// `SceneObject::LayerChanges` when every collider last read its layer.
    std::uint64_t _layerChangesSeen = 0;
};

} // namespace Engine
