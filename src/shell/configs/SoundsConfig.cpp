/*
 * Ties the content keys "music" and "sounds" to the two private maps, which code can otherwise
 * only read.
 */
#include "shell/configs/SoundsConfig.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Configs {

ENGINE_DESCRIBE(SoundsConfig, Asset, "Vantoru.Pellworth.Configs.SoundsConfig") {
    type.Field("music", &SoundsConfig::_music);
    type.Field("sounds", &SoundsConfig::_sounds);
}

} // namespace Vantoru::Pellworth::Configs
