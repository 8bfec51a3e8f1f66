/*
 * Reads a colour scheme and brings its two lists into step, so that each listed material ends up
 * with exactly one colour entry. Validate works in passes that depend on their order: clean the
 * materials, filter the colours, fill the gaps, then name the entries.
 */
#include "shell/configs/ColorScheme.h"

#include "engine/content/Describe.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

namespace Vantoru::Pellworth::Configs {

ENGINE_DESCRIBE(ColorScheme, Asset, "Vantoru.Pellworth.Configs.ColorScheme") {
    type.Field("ColoredMaterialsList", &ColorScheme::_coloredMaterialsList);
    type.Field("SchemeColors", &ColorScheme::_schemeColors);
}

void ColorScheme::Validate() {
    // Empty handles go first; two of them would otherwise count as a duplicate, and the error text
    // would ask an empty handle for its name.
    std::erase_if(_coloredMaterialsList, [](const Handle<Material>& material) { return !material; });
    std::unordered_set<Handle<Material>> listed;
    for (const Handle<Material>& material : _coloredMaterialsList) {
        // The colours from before the scheme are remembered per material; a second entry would lose the first.
        if (!listed.insert(material).second) {
            throw ContentError(fmt::format("ColoredMaterialsList: '{}' is listed twice", material->Name()));
        }
    }
    std::unordered_set<Handle<Material>> colored;
    std::erase_if(_schemeColors, [&](const MaterialColor& entry) {
        // The insert comes last, so only entries that pass the other tests claim their material.
        return !entry.targetMaterial || !listed.contains(entry.targetMaterial) ||
               !colored.insert(entry.targetMaterial).second;
    });
    for (const Handle<Material>& material : _coloredMaterialsList) {
        if (!colored.contains(material)) {
            _schemeColors.push_back({material->Name(), material, material->GetColor()});
        }
    }
    for (MaterialColor& entry : _schemeColors) {
        // Every entry left has a material by now, so its name can be read.
        if (entry.materialName.empty()) {
            entry.materialName = entry.targetMaterial->Name();
        }
    }
}

} // namespace Vantoru::Pellworth::Configs
