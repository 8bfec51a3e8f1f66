#pragma once

#include "engine/content/TypeRegistry.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::InfoSystems {

/// The framework's types, then those of the info systems.
void RegisterTypes(TypeRegistry& types);

} // namespace Tarnwick::Common::InfoSystems
