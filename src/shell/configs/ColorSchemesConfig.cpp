/*
 * Binds the content keys of the scheme settings to their fields. The class adds no check of its
 * own, so readers must cope with an interval of 0 or less.
 */
#include "shell/configs/ColorSchemesConfig.h"

#include "engine/content/Describe.h"

namespace Vantoru::Pellworth::Configs {

ENGINE_DESCRIBE(ColorSchemesConfig, Asset, "Vantoru.Pellworth.Configs.ColorSchemesConfig") {
    type.Field("forceSpecificScheme", &ColorSchemesConfig::_forceSpecificScheme);
    type.Field("forcedScheme", &ColorSchemesConfig::_forcedScheme);
    type.Field("changeLogic", &ColorSchemesConfig::_changeLogic);
    type.Field("interval", &ColorSchemesConfig::_interval);
    type.Field("materialsSchemes", &ColorSchemesConfig::_materialsSchemes);
}

} // namespace Vantoru::Pellworth::Configs
