#include "gameplay/RegisterTypes.h"

namespace Vantoru::Corvane {

void RegisterTypes(TypeRegistry&) {}

} // namespace Vantoru::Corvane
