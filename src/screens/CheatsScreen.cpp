/*
 * Registers the cheats screen as a GUI controller without added fields.
 */
#include "screens/CheatsScreen.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(CheatsScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.CheatsScreen") {}

} // namespace Vantoru::Pellworth::Gui
