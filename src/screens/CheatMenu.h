#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Vantoru::Pellworth::Gui {

/// Marks the menu of the cheats screen; the entries are authored.
class CheatMenu : public Behaviour {
    ENGINE_TYPE(CheatMenu);
};

} // namespace Vantoru::Pellworth::Gui
