#pragma once

#include "engine/render/Sprite.h"
#include "framework/Namespaces.h"

#include <string>
#include <vector>

namespace Vantoru::UI {

struct SpriteData {
    std::string Id;
    Handle<Engine::Sprite> Sprite;

    void Fields(auto& field) {
        field("Id", Id);
        field("Sprite", Sprite);
    }
};

/// Authored sprites by key; the first entry of a key wins.
class SpritesMap {
public:
    /// Empty, with a warning, when there is no such key.
    Handle<Engine::Sprite> GetSprite(const std::string& id) const;
    Handle<Engine::Sprite> operator[](const std::string& key) const { return GetSprite(key); }

    void Fields(auto& field) { field("_spritesMap", _spritesMap); }

private:
    std::vector<SpriteData> _spritesMap;
    /// Only for an editor's display.
    [[maybe_unused]] bool _foldout = false;
};

} // namespace Vantoru::UI
