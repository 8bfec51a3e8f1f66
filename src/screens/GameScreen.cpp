#include "screens/GameScreen.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(GameScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.GameScreen") {}

} // namespace Vantoru::Pellworth::Gui
