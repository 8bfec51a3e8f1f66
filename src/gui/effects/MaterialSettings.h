#pragma once

#include "engine/core/Color.h"
#include "engine/render/materials/Material.h"
#include "framework/Namespaces.h"

namespace Vantoru::Utils {

/// How a graphic looks: what `Graphic::GetMaterial` and `GetColor` give.
struct MaterialSettings {
    Handle<Material> material;
    Color color = Colors::White;
};

} // namespace Vantoru::Utils
