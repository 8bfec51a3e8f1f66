#pragma once

#include "framework/ecs/OnEntitySystem.h"

namespace Ombrix::Examples::Systems {

/// Takes entities with all three example components; each execution of their command raises their number.
class ESExampleOnEntitySystem1 : public Core::OnEntitySystem {
    ENGINE_TYPE(ESExampleOnEntitySystem1);

    Task<> OnSystemEnable() override;
    void OnEntityRegistered(Handle<Core::Entity> entity) override;
    void OnEntityUnregistered(Handle<Core::Entity> entity) override;
};

} // namespace Ombrix::Examples::Systems
