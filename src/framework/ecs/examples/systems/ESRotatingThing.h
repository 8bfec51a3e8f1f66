#pragma once

#include "framework/ecs/OnEntitySystem.h"

namespace Ombrix::Examples::Systems {

/// Turns each rotating thing about its centre at every physics step, as an entity system.
class ESRotatingThing : public Core::OnEntitySystem {
    ENGINE_TYPE(ESRotatingThing);

    void OnEntityRegistered(Handle<Core::Entity> entity) override;
    void OnSystemUpdate() override;
};

} // namespace Ombrix::Examples::Systems
