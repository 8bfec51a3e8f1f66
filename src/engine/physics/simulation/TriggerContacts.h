#pragma once

#include "engine/physics/simulation/BoxSweep.h"
#include "engine/physics/simulation/ColliderSet.h"

#include <array>

namespace Engine {

/// Finds what overlaps a trigger and announces what did not in the step before. It takes only Bullet's distance
/// test: a trigger needs no contact points and no solver.
class TriggerContacts {
public:
    void Step();

private:
    struct Side {
        std::uint64_t serial = 0;
        Handle<Collider> collider;
    };

    struct Contact {
        Side older;
        Side newer;

        auto Key() const { return std::pair(older.serial, newer.serial); }
    };

    struct Layer {
        BoxSweep<PlacedCollider> triggers;
        BoxSweep<PlacedCollider> solids;
    };

    void SortIntoLayers();
    /// In the order of their keys.
    std::vector<Contact> FindContacts();
    static bool StillHolds(const Contact& contact);
    static void Announce(const Contact& contact);

    std::array<Layer, Layers::Count> _layers;
    std::vector<Contact> _contacts;
};

} // namespace Engine
