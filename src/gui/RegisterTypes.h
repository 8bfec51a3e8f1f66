#pragma once

#include "engine/content/TypeRegistry.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui {

/// The types of the GUI framework and of the framework below it.
void RegisterTypes(TypeRegistry& types);

} // namespace Vantoru::Gui
