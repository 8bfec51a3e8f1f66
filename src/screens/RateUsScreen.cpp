#include "screens/RateUsScreen.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(RateUsScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.RateUsScreen") {}

} // namespace Vantoru::Pellworth::Gui
