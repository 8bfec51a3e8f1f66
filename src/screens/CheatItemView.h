#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Vantoru::Pellworth::Gui {

/// Marks one entry of the cheats menu.
class CheatItemView : public Behaviour {
    ENGINE_TYPE(CheatItemView);
};

} // namespace Vantoru::Pellworth::Gui
