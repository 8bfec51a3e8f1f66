#pragma once

#include "engine/core/Color.h"
#include "framework/Namespaces.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantoru::UI {

struct ColorData {
    std::string Id;
    Engine::Color Color;

    void Fields(auto& field) {
        field("Id", Id);
        field("Color", Color);
    }
};

/// Authored colours by key; the first entry of a key wins.
class ColorsMap {
public:
    /// With no such key, logs an error and gives `defaultColor`, or white.
    Engine::Color GetColor(const std::string& id, std::optional<Engine::Color> defaultColor = std::nullopt) const;
    Engine::Color operator[](const std::string& key) const { return GetColor(key); }

    void Fields(auto& field) { field("_colorsMap", _colorsMap); }

private:
    std::vector<ColorData> _colorsMap;
    /// Only for an editor's display.
    [[maybe_unused]] bool _foldout = false;
};

} // namespace Vantoru::UI
