/*
 * Ties the content key "vibrations" to the private map, which code can otherwise only read.
 */
#include "shell/configs/VibrationsConfig.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Configs {

ENGINE_DESCRIBE(VibrationsConfig, Asset, "Vantoru.Pellworth.Configs.VibrationsConfig") {
    type.Field("vibrations", &VibrationsConfig::_vibrations);
}

} // namespace Vantoru::Pellworth::Configs
