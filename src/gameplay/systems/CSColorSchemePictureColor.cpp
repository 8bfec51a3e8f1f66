#include "gameplay/systems/CSColorSchemePictureColor.h"

#include "engine/content/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "framework/managers/Managers.h"
#include "shell/managers/MColorSchemes.h"

namespace Vantoru::Pellworth::Systems {

using Components::CColorSchemePictureColor;
using Configs::ColorSchemes;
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
    _mColorSchemes->CurrentColorScheme()
        .Subscribe([this, picture](ColorSchemes scheme) {
            if (!picture) {
                return;
            }
            const Color* color = picture->schemesColors.Find(scheme);
            if (!color) {
                LogError(fmt::format("[CSColorSchemePictureColor]: {} doesn't have color entry for '{}' color scheme.",
                                     picture->Owner().Name(), EnumName(scheme)));
                return;
            }
            if (picture->imageVariant && picture->targetImage) {
                picture->targetImage->SetColor(*color);
            }
            if (picture->spriteRendererVariant && picture->targetSpriteRenderer) {
                picture->targetSpriteRenderer->SetColor(*color);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(picture->LifetimeDisposables);
}

} // namespace Vantoru::Pellworth::Systems
