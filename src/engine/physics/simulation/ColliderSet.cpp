#include "engine/physics/simulation/ColliderSet.h"

#include "engine/core/RunState.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

// The colliders, and the transforms that they follow, lie all over memory, and the catch-up walk would wait for
// each in turn. It starts loading them a few colliders ahead instead, so that the waits overlap: the handle's slot
// first, then the collider, which needs the slot, then its transform, which needs the collider. Of the walks over
// many objects this is the one where looking ahead showed in the benchmarks (the pooled physics step).
constexpr std::size_t SlotAhead = 12;
constexpr std::size_t ColliderAhead = 6;
constexpr std::size_t TransformAhead = 3;
constexpr std::size_t CacheLine = 64;

/// Starts loading the lines of `bytes` from `address` for writing, and goes on at once; nothing is read.
void Prefetch(const void* address, std::size_t bytes) {
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine) {
        const char* line = static_cast<const char*>(address) + offset;
        __builtin_prefetch(line, 1);
        // Without an effect that the compiler must keep, it may drop the prefetch along with the loop.
        asm volatile("" : : "r"(line));
    }
}

void LoadAhead(const std::vector<PlacedCollider>& colliders, std::size_t i) {
    const std::size_t count = colliders.size();
    if (i + SlotAhead < count) {
        Prefetch(&Detail::Slots[colliders[i + SlotAhead].collider.Id().slot], sizeof(Detail::Slot));
    }
    if (i + ColliderAhead < count) {
        if (const Object* collider = Detail::Find(colliders[i + ColliderAhead].collider.Id())) {
            Prefetch(collider, sizeof(Collider));
        }
    }
    if (i + TransformAhead < count) {
        if (const Collider* collider = colliders[i + TransformAhead].collider.Get()) {
            Prefetch(&collider->GetTransform(), sizeof(Transform));
        }
    }
}

} // namespace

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
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        LoadAhead(_colliders, i);
        CatchUp(_colliders[i], relayer);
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
