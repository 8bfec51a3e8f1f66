/*
 * Restarts a component at angle 0 when it is registered, then moves it from a physics-step
 * subscription of its own. The angle lives in the component, so the callback needs no other state.
 */
#include "framework/ecs/examples/systems/CSRotatingThing.h"

#include "engine/content/Describe.h"
#include "engine/reactive/Streams.h"
#include "engine/scene/Transform.h"

namespace Ombrix::Examples::Systems {

using Components::CRotatingThing;

ENGINE_DESCRIBE(CSRotatingThing, OnEntitySystem, "Ombrix.Examples.Systems.CSRotatingThing") {}

void CSRotatingThing::OnComponentRegistered(Handle<CRotatingThing> component) {
    component->CurrentAngle = 0;
    component->PlaceOnOrbit(component->GetTransform());
    const Disposable turning = Streams::EveryPhysicsStep().Subscribe([component] {
        // At 2 radians per second, a delta of 0.02 s adds 0.04.
        component->CurrentAngle += component->RotationSpeed * Time::Delta();
        component->PlaceOnOrbit(component->GetTransform());
    });
    AddToEntityDisposable(component->Entity(), turning);
}

} // namespace Ombrix::Examples::Systems
