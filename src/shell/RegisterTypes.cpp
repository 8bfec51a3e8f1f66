#include "shell/RegisterTypes.h"

namespace Vantoru::Pellworth {

void RegisterTypes(TypeRegistry&) {}

} // namespace Vantoru::Pellworth
