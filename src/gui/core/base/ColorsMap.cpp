/*
 * Finds a colour by a linear search through the entries; a missing key still yields a usable
 * colour.
 */
#include "gui/core/base/ColorsMap.h"

#include "framework/logging/VantoruLog.h"

#include <algorithm>

namespace Vantoru::UI {

Engine::Color ColorsMap::GetColor(const std::string& id, std::optional<Engine::Color> defaultColor) const {
    const auto found = std::ranges::find(_colorsMap, id, &ColorData::Id);
    if (found != _colorsMap.end()) {
        return found->Color;
    }
    // Logged even when the caller passes a default.
    Utils::VantoruLog::LogError("No color with key: " + id);
    return defaultColor.value_or(Colors::White);
}

} // namespace Vantoru::UI
