/*
 * Finds the pairs of colliders in which at least one is a trigger, and announces those that were
 * not there in the step before. Step sorts the bounds by layer, sweeps only layers that may
 * collide, confirms each candidate with the shape test, and compares the result with the last one.
 * Listeners may change the scene while they are told, so a contact holds serials and handles, and
 * is checked again before each event.
 */
#include "engine/physics/simulation/TriggerContacts.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerEvents.h"

namespace Engine {

namespace {

/// The body's object, or the collider's own when it has no body.
SceneObject& BodyObject(const Collider& collider) {
    const Handle<RigidBody> body = collider.Body();
    return body ? body->Owner() : collider.Owner();
}

} // namespace

void TriggerContacts::Step() {
    SortIntoLayers();
    // The new contacts are stored before any listener runs.
    const std::vector<Contact> before = std::exchange(_contacts, FindContacts());
    std::vector<Contact> begun;
    // Both lists are sorted by key, as set_difference requires. With (1, 4) and (2, 3) before and
    // (1, 4) and (2, 5) now, only (2, 5) has begun.
    std::ranges::set_difference(_contacts, before, std::back_inserter(begun), {}, &Contact::Key, &Contact::Key);
    std::ranges::for_each(begun, Announce);
}

void TriggerContacts::SortIntoLayers() {
    for (Layer& layer : _layers) {
        layer.triggers.Clear();
        layer.solids.Clear();
    }
    for (const PlacedCollider& placed : ColliderSet::Current().All()) {
        Layer& layer = _layers[static_cast<std::size_t>(placed.layer)];
        (placed.trigger ? layer.triggers : layer.solids).Add(placed.volume.Bounds(), placed);
    }
}

std::vector<TriggerContacts::Contact> TriggerContacts::FindContacts() {
    std::vector<Contact> contacts;
    const auto test = [&](const PlacedCollider& a, const PlacedCollider& b) {
        // Ordering the sides by serial gives a pair the same key in every step, whichever side the
        // sweep reports first.
        const auto [older, newer] = a.serial < b.serial ? std::pair(&a, &b) : std::pair(&b, &a);
        if (older->volume.Overlaps(newer->volume)) {
            contacts.push_back({{older->serial, older->collider}, {newer->serial, newer->collider}});
        }
    };

    const PhysicsSettings& settings = PhysicsSettings::Current();
    for (int own = 0; own < Layers::Count; ++own) {
        BoxSweep<PlacedCollider>& triggers = _layers[static_cast<std::size_t>(own)].triggers;
        for (int other = 0; other < Layers::Count; ++other) {
            if (settings.CollidingLayers(own).Contains(other)) {
                Layer& layer = _layers[static_cast<std::size_t>(other)];
                triggers.ForEachOverlap(layer.solids, test);
                if (own == other) {
                    triggers.ForEachOverlap(test);
                } else if (own < other) {
                    // Two trigger layers meet in both orders of the loops, so only the lower one
                    // tests the pair: layers 2 and 5 are swept at own = 2 and skipped at own = 5.
                    triggers.ForEachOverlap(layer.triggers, test);
                }
            }
        }
    }
    std::ranges::sort(contacts, {}, &Contact::Key);
    return contacts;
}

bool TriggerContacts::StillHolds(const Contact& contact) {
    const auto find = [](const Side& side) {
        const PlacedCollider* placed = side.collider ? ColliderSet::Current().Find(*side.collider) : nullptr;
        // A collider that was switched off and on again has a new serial, so its old contact no
        // longer holds.
        return placed && placed->serial == side.serial ? placed : nullptr;
    };
    const PlacedCollider* older = find(contact.older);
    const PlacedCollider* newer = find(contact.newer);
    // Only presence and layers are checked; whether the volumes still overlap is not tested again.
    return older && newer && PhysicsSettings::Current().CollidingLayers(older->layer).Contains(newer->layer);
}

void TriggerContacts::Announce(const Contact& contact) {
    // A listener to an earlier contact may have removed one of the colliders or changed its layer.
    if (!StillHolds(contact)) {
        return;
    }
    const Handle<Collider> older = contact.older.collider;
    const Handle<Collider> newer = contact.newer.collider;
    const Handle<SceneObject> olderBody = BodyObject(*older);
    const Handle<SceneObject> newerBody = BodyObject(*newer);
    // Colliders of the same body do not announce each other.
    if (olderBody == newerBody) {
        return;
    }

    const auto tell = [&](Handle<SceneObject> object, Handle<Collider> other) {
        const Handle<TriggerEvents> events = object ? object->GetComponent<TriggerEvents>() : nullptr;
        // Checked for each receiver, because the one told just before may have ended the contact.
        if (events && StillHolds(contact)) {
            events->entered.EmitGuarded(other);
        }
    };
    const auto tellSide = [&](Handle<Collider> own, Handle<SceneObject> body, Handle<Collider> other) {
        const Handle<SceneObject> object = own ? &own->Owner() : nullptr;
        tell(object, other);
        // A collider on a child object tells both that object and its body's; when they are the
        // same, it is told once.
        if (body != object) {
            tell(body, other);
        }
    };
    tellSide(older, olderBody, newer);
    tellSide(newer, newerBody, older);
}

} // namespace Engine
