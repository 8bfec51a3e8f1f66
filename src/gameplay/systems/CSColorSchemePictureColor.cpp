/*
 * Resolves the colour scheme manager once, then hands each registering picture to
 * FollowColorScheme together with its colour list and a way to apply a colour.
 */
#include "gameplay/systems/CSColorSchemePictureColor.h"

#include "engine/content/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "framework/managers/Managers.h"
#include "gameplay/systems/FollowColorScheme.h"

namespace Vantoru::Pellworth::Systems {

using Components::CColorSchemePictureColor;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(CSColorSchemePictureColor, OnEntitySystem, "Vantoru.Pellworth.Systems.CSColorSchemePictureColor") {}

Task<> CSColorSchemePictureColor::OnSystemEnable() {
    _mColorSchemes = co_await ResolveAsync<AppManagers::MColorSchemes>();
}

void CSColorSchemePictureColor::OnComponentRegistered(Handle<CColorSchemePictureColor> picture) {
    // Without the manager (its wait timed out) there is no scheme to follow.
    if (!_mColorSchemes) {
        return;
    }
    // The setter is generic, so it fits any target type that has SetColor. Passing
    // LifetimeDisposables gives the helper this system's set for whatever it subscribes.
    FollowColorScheme(*this, LifetimeDisposables, *_mColorSchemes, picture, &CColorSchemePictureColor::schemesColors,
                      "color", [](auto& target, const auto& color) { target.SetColor(color); });
}

} // namespace Vantoru::Pellworth::Systems
