#include "gui/RegisterTypes.h"

#include "framework/RegisterTypes.h"

namespace Vantoru::Gui {

void RegisterTypes(TypeRegistry& types) {
    Tarnwick::Common::RegisterTypes(types);
}

} // namespace Vantoru::Gui
