/*
 * Ties the content key to the settings map and checks that the map covers the whole quality enum.
 */
#include "shell/graphics/QualityConfig.h"

#include "engine/content/Describe.h"

#include <fmt/format.h>

namespace Vantoru::GameGraphics {

ENGINE_DESCRIBE(QualityConfig, Asset, "Vantoru.GameGraphics.QualityConfig") {
    type.Field("qualitySettingsDict", &QualityConfig::qualitySettingsDict);
}

void QualityConfig::Validate() {
    // Throws at the first gap: with only Low and Medium recorded, the error names "High".
    for (const auto& [name, level] : EnumEntries<Quality>) {
        if (!qualitySettingsDict.Contains(level)) {
            throw ContentError(fmt::format(R"(expected a record for "{}" in "qualitySettingsDict")", name));
        }
    }
}

} // namespace Vantoru::GameGraphics
