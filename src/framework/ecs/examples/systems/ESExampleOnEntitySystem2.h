#pragma once

#include "framework/ecs/OnEntitySystem.h"

namespace Ombrix::Examples::Systems {

/// Takes entities with the first two example components but not the third, two seconds after it is enabled; each
/// execution of their command lowers their number.
class ESExampleOnEntitySystem2 : public Core::OnEntitySystem {
    ENGINE_TYPE(ESExampleOnEntitySystem2);

    Task<> OnSystemEnable() override;
    void OnEntityRegistered(Handle<Core::Entity> entity) override;
    void OnEntityUnregistered(Handle<Core::Entity> entity) override;
};

} // namespace Ombrix::Examples::Systems
