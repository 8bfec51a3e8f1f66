#include "screens/RegisterTypes.h"

namespace Vantoru::Pellworth::Gui {

void RegisterTypes(TypeRegistry&) {}

} // namespace Vantoru::Pellworth::Gui
