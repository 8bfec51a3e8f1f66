#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;

/// Holds an object's stream for `Physics::TriggerEntered`, which adds it.
class TriggerEvents : public Component {
    ENGINE_TYPE(TriggerEvents);

public:
    Subject<Handle<Collider>> entered;
};

} // namespace Engine
