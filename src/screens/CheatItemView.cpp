/*
 * Registers the marker of a cheat entry, which has no fields.
 */
#include "screens/CheatItemView.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Gui {

ENGINE_DESCRIBE(CheatItemView, Behaviour, "Vantoru.Pellworth.Gui.CheatItemView") {}

} // namespace Vantoru::Pellworth::Gui
