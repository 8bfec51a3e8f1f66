#pragma once

#include "engine/core/Color.h"
#include "engine/render/materials/Material.h"
#include "framework/Namespaces.h"

namespace Vantoru::Pellworth::Configs {

/// The colours of one crowd.
struct MatAndColors {
    /// Worn by every unit of the crowd.
    Handle<Material> unitMaterial;
    /// Of its count label and leaderboard row.
    Color uiColor = Colors::White;
    /// Start colour of its deaths and other effects.
    Color deathFxColor = Colors::White;

    void Fields(auto& field) {
        field("unitMaterial", unitMaterial);
        field("uiColor", uiColor);
        field("deathFxColor", deathFxColor);
    }

    bool operator==(const MatAndColors&) const = default;
};

} // namespace Vantoru::Pellworth::Configs
