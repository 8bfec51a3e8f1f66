/*
 * Resolves the colour scheme manager once, then leaves each registering picture to
 * FollowColorScheme, which receives the member holding the sprites and a setter for them.
 */
#include "gameplay/systems/CSColorSchemePictureSprite.h"

#include "engine/content/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "framework/managers/Managers.h"
#include "gameplay/systems/FollowColorScheme.h"

namespace Vantoru::Pellworth::Systems {

using Components::CColorSchemePictureSprite;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(CSColorSchemePictureSprite, OnEntitySystem, "Vantoru.Pellworth.Systems.CSColorSchemePictureSprite") {}

Task<> CSColorSchemePictureSprite::OnSystemEnable() {
    _mColorSchemes = co_await ResolveAsync<AppManagers::MColorSchemes>();
}

void CSColorSchemePictureSprite::OnComponentRegistered(Handle<CColorSchemePictureSprite> picture) {
    // Without the manager (its wait timed out) there is no scheme to follow.
    if (!_mColorSchemes) {
        return;
    }
    // The member pointer selects the list to read, and the generic setter works on any target type
    // that has SetSprite, so this system holds no state per picture.
    FollowColorScheme(*this, LifetimeDisposables, *_mColorSchemes, picture, &CColorSchemePictureSprite::schemesSprites,
                      "sprite", [](auto& target, const auto& sprite) { target.SetSprite(sprite); });
}

} // namespace Vantoru::Pellworth::Systems
