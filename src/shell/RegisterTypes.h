#pragma once

#include "engine/content/TypeRegistry.h"
#include "framework/Namespaces.h"

namespace Vantoru::Pellworth {

/// The shell's types.
void RegisterTypes(TypeRegistry& types);

} // namespace Vantoru::Pellworth
