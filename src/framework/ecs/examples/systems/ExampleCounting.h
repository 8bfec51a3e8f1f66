#pragma once

#include "framework/ecs/OnEntitySystem.h"

/// What the two example entity systems share.
namespace Ombrix::Examples::Systems::ExampleCounting {

/// Logs the registration and adds `step` to the entity's number at each execution of its command, for as long as
/// the system holds the entity.
void Register(Core::OnEntitySystem& system, std::string_view tag, Handle<Core::Entity> entity, int step);

void LogUnregistered(std::string_view tag, Handle<Core::Entity> entity);

} // namespace Ombrix::Examples::Systems::ExampleCounting
