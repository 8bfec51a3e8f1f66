#pragma once

#include "engine/render/materials/Material.h"
#include "framework/Namespaces.h"

#include <string>

namespace Vantoru::Pellworth::Configs {

/// The colour that one shared material takes under a scheme.
struct MaterialColor {
    /// For whoever reads the file; filled from the material when left out.
    std::string materialName;
    Handle<Material> targetMaterial;
    Color schemeColor = Colors::White;

    void Fields(auto& field) {
        field("materialName", materialName);
        field("targetMaterial", targetMaterial);
        field("schemeColor", schemeColor);
    }
};

} // namespace Vantoru::Pellworth::Configs
