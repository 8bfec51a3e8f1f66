/*
 * Offers trigger streams and sphere queries to the game, and the physics work of a frame to the
 * frame loop.
 */
#include "engine/physics/Physics.h"

#include "engine/core/RunState.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/physics/simulation/Dynamics.h"
#include "engine/physics/simulation/TriggerContacts.h"

namespace Engine::Physics {

Observable<Handle<Collider>> TriggerEntered(SceneObject& object) {
    // Asking for the stream adds the component if the object has none, so later calls share the
    // same subject.
    return object.GetOrAddComponent<TriggerEvents>()->entered;
}

std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    Volume sphere;
    // A negative radius is treated as 0.
    sphere.Place({ColliderShape::Kind::Sphere, Vec3(std::max(radius, 0.0F))}, center, {});
    std::vector<Handle<Collider>> found;
    for (const PlacedCollider* placed : ColliderSet::Current().Overlapping(sphere, layers)) {
        found.push_back(placed->collider);
    }
    return found;
}

void Step() {
    Dynamics::Current().Step();
    // Contacts come after the dynamics so that they see where the bodies ended up.
    RunState<TriggerContacts>().Step();
}

void Interpolate() {
    Dynamics::Current().Interpolate();
}

} // namespace Engine::Physics
