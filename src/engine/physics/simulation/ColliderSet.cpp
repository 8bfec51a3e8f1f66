#include "engine/physics/simulation/ColliderSet.h"

#include "engine/core/RunState.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

ColliderSet& ColliderSet::Current() {
    return RunState<ColliderSet>();
}

void ColliderSet::Add(Collider& collider) {
    if (!collider._slot) {
        collider._slot = _colliders.size();
        collider._reshaped = true;
        _colliders.push_back({collider, _nextSerial++});
    }
}

void ColliderSet::Remove(Collider& collider) {
    if (const std::optional<std::size_t> slot = collider._slot) {
        _colliders.back().collider->_slot = slot;
        std::swap(_colliders[*slot], _colliders.back());
        _colliders.pop_back();
        collider._slot.reset();
    }
}

const std::vector<PlacedCollider>& ColliderSet::All() {
    const bool relayer = LayersMoved();
    for (PlacedCollider& placed : _colliders) {
        CatchUp(placed, relayer);
    }
    _layerChangesSeen = SceneObject::LayerChanges();
    return _colliders;
}

const PlacedCollider* ColliderSet::Find(const Collider& collider) {
    if (!collider._slot) {
        return nullptr;
    }
    PlacedCollider& placed = _colliders[*collider._slot];
    CatchUp(placed, LayersMoved());
    return &placed;
}

std::vector<const PlacedCollider*> ColliderSet::Overlapping(const Volume& volume, LayerMask layers) {
    std::vector<const PlacedCollider*> found;
    for (const PlacedCollider& placed : All()) {
        if (layers.Contains(placed.layer) && placed.volume.Overlaps(volume)) {
            found.push_back(&placed);
        }
    }
    std::ranges::sort(found, {}, &PlacedCollider::serial);
    return found;
}

std::vector<const PlacedCollider*> ColliderSet::SolidPartsOf(const RigidBody& body) {
    std::vector<const PlacedCollider*> parts;
    for (const Handle<Collider> collider : body.Owner().GetComponentsInChildren<Collider>()) {
        if (const PlacedCollider* placed = Find(*collider);
            placed && !placed->trigger && collider->Body().Get() == &body) {
            parts.push_back(placed);
        }
    }
    return parts;
}

bool ColliderSet::LayersMoved() const {
    return SceneObject::LayerChanges() != _layerChangesSeen;
}

void ColliderSet::CatchUp(PlacedCollider& placed, bool relayer) {
    Collider& collider = *placed.collider;
    const Transform& transform = collider.GetTransform();
    // A collider is reshaped when it is added, so a new one reads its layer too.
    const bool reshaped = std::exchange(collider._reshaped, false);
    if (relayer || reshaped) {
        placed.layer = collider.Owner().Layer();
    }
    placed.trigger = collider._trigger;
    if (reshaped || placed.transformVersion != transform.WorldVersion()) {
        placed.transformVersion = transform.WorldVersion();
        placed.volume.Place(collider.ScaledShape(glm::abs(transform.WorldScale())),
                            transform.TransformPoint(collider._center), transform.Rotation());
    }
}

} // namespace Engine
