#pragma once

#include "engine/content/Asset.h"
#include "shell/configs/MaterialColor.h"

#include <vector>

namespace Vantoru::Pellworth::Configs {

/// The shared materials that one colour scheme recolours, and their colours under it.
class ColorScheme : public Asset {
    ENGINE_TYPE(ColorScheme);

public:
    const std::vector<Handle<Material>>& ColoredMaterialsList() const { return _coloredMaterialsList; }
    /// One per listed material, in the order given.
    const std::vector<MaterialColor>& SchemeColors() const { return _schemeColors; }

private:
    /// Drops missing materials and colours of unlisted ones, keeps the first colour per material, and gives each
    /// listed material without a colour its present one. A material listed twice is an error.
    void Validate() override;

    std::vector<Handle<Material>> _coloredMaterialsList;
    std::vector<MaterialColor> _schemeColors;
};

} // namespace Vantoru::Pellworth::Configs
