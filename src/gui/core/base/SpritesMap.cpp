/*
 * Finds a sprite by a linear search through the entries. An entry whose sprite is empty counts as
 * found and gives no warning.
 */
#include "gui/core/base/SpritesMap.h"

#include "framework/logging/VantoruLog.h"

#include <algorithm>

namespace Vantoru::UI {

Handle<Engine::Sprite> SpritesMap::GetSprite(const std::string& id) const {
    const auto found = std::ranges::find(_spritesMap, id, &SpriteData::Id);
    if (found != _spritesMap.end()) {
        return found->Sprite;
    }
    Utils::VantoruLog::LogWarningFormat("No sprite with key: {}", id);
    return nullptr;
}

} // namespace Vantoru::UI
