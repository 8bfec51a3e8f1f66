#pragma once

#include "engine/physics/Collider.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/Layers.h"

namespace Engine::Physics {

/// The other collider, once for each new contact in which at least one side is a trigger. The objects of both
/// colliders and of their bodies hear of it, during the physics step. Contacts come in the order in which their
/// colliders were switched on, and one whose collider has been switched off since the step began is left out.
Observable<Handle<Collider>> TriggerEntered(SceneObject& object);

/// The colliders that reach into the sphere now, triggers included, in the order in which they were switched on.
std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());

/// For the frame loop: moves the dynamic bodies on by one step, then delivers the new trigger contacts.
void Step();
/// For the frame loop: places the interpolating bodies, after the frame's last step.
void Interpolate();

} // namespace Engine::Physics
