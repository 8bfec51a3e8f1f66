#pragma once

#include <string_view>

/// Level events for a second analytics service, which the game does not use; its calls do nothing.
namespace Vantoru::Pellworth::Analytics::DevToDevHelper {

namespace EventNames {
inline constexpr std::string_view Level_start = "Level_start";
inline constexpr std::string_view Level_fail = "Level_fail";
} // namespace EventNames

namespace Track {

inline void PlayerLevel(int /*level*/) {}
inline void LevelStart(int /*level*/) {}
inline void LevelFail(int /*level*/) {}

} // namespace Track

} // namespace Vantoru::Pellworth::Analytics::DevToDevHelper
