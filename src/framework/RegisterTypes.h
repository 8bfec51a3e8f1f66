#pragma once

#include "engine/content/TypeRegistry.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common {

/// The framework's types and load hooks.
void RegisterTypes(TypeRegistry& types);

} // namespace Tarnwick::Common
