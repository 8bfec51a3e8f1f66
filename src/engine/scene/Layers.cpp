/*
 * Turns layer names into indices by their place in the settings asset, and lists of names into bit
 * masks.
 */
#include "engine/scene/Layers.h"

#include "engine/content/Content.h"
#include "engine/content/Describe.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

ENGINE_DESCRIBE(LayerSettings, Asset, "Engine.LayerSettings") {
    type.Field("names", &LayerSettings::names);
}

void LayerSettings::Validate() {
    // An index must fit a bit of the 32-bit mask, so 31 is the last one.
    if (names.size() > Layers::Count) {
        throw ContentError(fmt::format("expected at most {} names", Layers::Count));
    }
}

// Searches from the front, so a name listed twice yields its first index.
int Layers::Index(std::string_view name) {
    const std::vector<std::string>& names = Content::Load<LayerSettings>("configs/engine/Layers.json")->names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw ContentError(fmt::format("unknown layer \"{}\"; expected one of: {}", name, fmt::join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

void Codec<LayerMask>::Read(const ContentNode& node, LayerMask& mask) {
    // Cleared first, so that an authored list replaces the default instead of adding to it. Names
    // at indices 0 and 3 then give 1 | 8 = 9.
    mask = {};
    for (const ContentNode& element : node.Elements()) {
        mask.bits |= LayerMask::Of(element.Locate([&] { return Layers::Index(element.AsString()); })).bits;
    }
}

} // namespace Engine
