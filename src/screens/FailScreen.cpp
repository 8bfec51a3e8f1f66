#include "screens/FailScreen.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(FailScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.FailScreen") {}

} // namespace Vantoru::Pellworth::Gui
