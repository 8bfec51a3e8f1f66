#pragma once

#include "framework/ecs/OnComponentSystem.h"
#include "framework/ecs/examples/components/CRotatingThing.h"

namespace Ombrix::Examples::Systems {

/// Turns each rotating thing about its centre at every physics step, as a component system.
class CSRotatingThing : public Core::OnComponentSystem<Components::CRotatingThing> {
    ENGINE_TYPE(CSRotatingThing);

    void OnComponentRegistered(Handle<Components::CRotatingThing> component) override;
};

} // namespace Ombrix::Examples::Systems
