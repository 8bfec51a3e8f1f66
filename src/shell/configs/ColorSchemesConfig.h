#pragma once

#include "engine/content/Asset.h"
#include "engine/core/OrderedMap.h"
#include "shell/configs/ColorScheme.h"
#include "shell/configs/ColorSchemes.h"

namespace Vantoru::Pellworth::Configs {

using MaterialsSchemesDictionary = OrderedMap<ColorSchemes, Handle<ColorScheme>>;

/// Which colour scheme the arena shows, and when it changes.
class ColorSchemesConfig : public Asset {
    ENGINE_TYPE(ColorSchemesConfig);

public:
    /// When set, `ForcedScheme` stays for the whole run.
    bool ForceSpecificScheme() const { return _forceSpecificScheme; }
    ColorSchemes ForcedScheme() const { return _forcedScheme; }
    ColorSchemeChangeLogic ChangeLogic() const { return _changeLogic; }
    /// Won levels per change, or levels per scheme; 0 keeps the first scheme under level progression.
    int Interval() const { return _interval; }
    /// A scheme without an entry recolours nothing.
    const MaterialsSchemesDictionary& MaterialsSchemes() const { return _materialsSchemes; }
    /// Whether the interval means anything under the rule.
    bool ShowInterval() const { return _changeLogic != ColorSchemeChangeLogic::RandomEveryLevel; }

private:
    bool _forceSpecificScheme = false;
    ColorSchemes _forcedScheme = ColorSchemes::ColorScheme1;
    ColorSchemeChangeLogic _changeLogic = ColorSchemeChangeLogic::RandomEveryLevel;
    int _interval = 1;
    MaterialsSchemesDictionary _materialsSchemes;
};

} // namespace Vantoru::Pellworth::Configs
