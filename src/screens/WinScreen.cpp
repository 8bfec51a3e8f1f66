#include "screens/WinScreen.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(WinScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.WinScreen") {}

} // namespace Vantoru::Pellworth::Gui
