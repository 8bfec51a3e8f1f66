/*
 * Binds the three development switches to their content keys; a class without further rules, as
 * any combination of the switches is accepted.
 */
#include "shell/configs/DevConfig.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Configs {

ENGINE_DESCRIBE(DevConfig, Asset, "Vantoru.Pellworth.Configs.DevConfig") {
    type.Field("enableDevPanel", &DevConfig::_enableDevPanel);
    type.Field("skipTutorial", &DevConfig::_skipTutorial);
    type.Field("disableAds", &DevConfig::_disableAds);
}

} // namespace Vantoru::Pellworth::Configs
