#pragma once

namespace Vantoru {

/// An entry of the developer menu; it carries nothing yet.
class CheatItem {};

} // namespace Vantoru
