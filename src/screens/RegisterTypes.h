#pragma once

#include "engine/content/TypeRegistry.h"
#include "framework/Namespaces.h"

namespace Vantoru::Pellworth::Gui {

/// The game's screens and widgets.
void RegisterTypes(TypeRegistry& types);

} // namespace Vantoru::Pellworth::Gui
