/*
 * Registers the marker of the cheats menu, without fields.
 */
#include "screens/CheatMenu.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(CheatMenu, Behaviour, "Vantoru.Pellworth.Gui.CheatMenu") {}

} // namespace Vantoru::Pellworth::Gui
