#include "gameplay/systems/CSColorSchemePictureSprite.h"

#include "engine/content/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "framework/managers/Managers.h"
#include "shell/managers/MColorSchemes.h"

namespace Vantoru::Pellworth::Systems {

using Components::CColorSchemePictureSprite;
using Configs::ColorSchemes;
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
    _mColorSchemes->CurrentColorScheme()
        .Subscribe([this, picture](ColorSchemes scheme) {
            if (!picture) {
                return;
            }
            const Handle<Sprite>* sprite = picture->schemesSprites.Find(scheme);
            if (!sprite) {
                LogError(
                    fmt::format("[CSColorSchemePictureSprite]: {} doesn't have sprite entry for '{}' color scheme.",
                                picture->Owner().Name(), EnumName(scheme)));
                return;
            }
            if (picture->imageVariant && picture->targetImage) {
                picture->targetImage->SetSprite(*sprite);
            }
            if (picture->spriteRendererVariant && picture->targetSpriteRenderer) {
                picture->targetSpriteRenderer->SetSprite(*sprite);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(picture->LifetimeDisposables);
}

} // namespace Vantoru::Pellworth::Systems
