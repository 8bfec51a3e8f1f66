#pragma once

#include "engine/content/TypeRegistry.h"
#include "framework/Namespaces.h"

namespace Vantoru::Corvane {

/// The gameplay's types. Its systems are created, and so run, in the order listed.
void RegisterTypes(TypeRegistry& types);

} // namespace Vantoru::Corvane
