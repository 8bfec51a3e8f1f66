/*
 * Reaches the same motion as CSRotatingThing, but starts from an entity and looks the component up
 * itself. The lookup happens once, at registration, and the physics-step callback reuses its
 * result.
 */
#include "framework/ecs/examples/systems/ESRotatingThing.h"

#include "engine/content/Describe.h"
#include "engine/reactive/Streams.h"
#include "engine/scene/Transform.h"
#include "framework/ecs/examples/components/CRotatingThing.h"
#include "framework/extensions/collections/IEnumerableExtension.h"

namespace Ombrix::Examples::Systems {

using Components::CRotatingThing;

ENGINE_DESCRIBE(ESRotatingThing, OnEntitySystem, "Ombrix.Examples.Systems.ESRotatingThing") {
    type.Attribute(Core::OnEntitiesWithComponents{Core::TypesOf<CRotatingThing>()});
}

void ESRotatingThing::OnEntityRegistered(Handle<Core::Entity> entity) {
    // The attribute above admits only entities with this component, so the result is used without
    // a check.
    const Handle<CRotatingThing> thing = entity->EComponent<CRotatingThing>();
    thing->CurrentAngle = 0;
    thing->PlaceOnOrbit(entity->GetTransform());
    const Disposable turning = Streams::EveryPhysicsStep().Subscribe([entity, thing] {
        thing->CurrentAngle += thing->RotationSpeed * Time::Delta();
        thing->PlaceOnOrbit(entity->GetTransform());
    });
    // Ties the turning to the entity's stay in the system, so that a later registration does not
    // add a second callback to a running one.
    AddToEntityDisposable(entity, turning);
}

void ESRotatingThing::OnSystemUpdate() {
    Extensions::IEnumerableExtension::ForEach(AffectedEntities(), [](Handle<Core::Entity>) {});
}

} // namespace Ombrix::Examples::Systems
