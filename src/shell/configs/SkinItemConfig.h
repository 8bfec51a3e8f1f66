#pragma once

#include "engine/render/Sprite.h"
#include "framework/Namespaces.h"

namespace Vantoru::Pellworth::Configs {

/// One skin of a collection page.
struct SkinItemConfig {
    Handle<Sprite> preview;
    /// Its chance in a random purchase, relative to the other locked skins of the page.
    int weight = 1;

    void Fields(auto& field) {
        field("preview", preview);
        field("weight", weight);
    }
};

} // namespace Vantoru::Pellworth::Configs
