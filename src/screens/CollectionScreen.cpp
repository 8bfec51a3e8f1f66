#include "screens/CollectionScreen.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(CollectionScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.CollectionScreen") {}

} // namespace Vantoru::Pellworth::Gui
