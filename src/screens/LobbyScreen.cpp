#include "screens/LobbyScreen.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(LobbyScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.LobbyScreen") {}

} // namespace Vantoru::Pellworth::Gui
