/*
 * Keeps a list of quality levels and the index of the one in force. Validate and SetLevel both
 * hold that index within the list, which Active relies on when it indexes without a check.
 */
#include "engine/render/QualitySettings.h"

#include "engine/content/Content.h"
#include "engine/content/Describe.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

ENGINE_DESCRIBE(QualitySettings, Asset, "Engine.QualitySettings") {
    type.Field("levels", &QualitySettings::_levels);
    type.Field("level", &QualitySettings::_level);
}

QualitySettings& QualitySettings::Current() {
    return *Content::Load<QualitySettings>("configs/engine/Quality.json");
}

std::vector<std::string> QualitySettings::Names() const {
    std::vector<std::string> names;
    std::ranges::transform(_levels, std::back_inserter(names), &QualityLevel::name);
    return names;
}

void QualitySettings::SetLevel(int level) {
    // The signed size keeps a negative level from being converted to a large unsigned number in
    // the comparison.
    if (level < 0 || level >= std::ssize(_levels)) {
        throw std::out_of_range(fmt::format("There is no quality level {}", level));
    }
    _level = level;
}

void QualitySettings::Validate() {
    // An empty list fails too, because even the default level 0 is not below a size of 0.
    if (_level < 0 || _level >= std::ssize(_levels)) {
        throw ContentError(R"(expected a "level" that is an index into "levels")");
    }
}

} // namespace Engine
