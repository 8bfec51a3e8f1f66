/*
 * Draws a random pair below this one and formats pairs as text, so that {3, 4} reads (3:4) in the
 * raw form.
 */
#include "framework/utils/Int2.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

namespace Tarnwick::Common {

Int2 Int2::GetRandom() const {
    return {Random::Range(0, x), Random::Range(0, y)};
}

std::string Int2::ToString() const {
    return fmt::format("(<color=red><b>{}</b></color>:<color=#00db03><b>{}</b></color>)", x, y);
}

std::string Int2::ToStringRaw() const {
    return fmt::format("({}:{})", x, y);
}

} // namespace Tarnwick::Common
