#pragma once

namespace Tarnwick::Common {

/// Marks a field that authoring tools show without letting it be edited. The game reads nothing from it.
struct ShowOnlyAttribute {};

} // namespace Tarnwick::Common
