#pragma once

#include "framework/ecs/OnComponentSystem.h"
#include "gameplay/components/CColorSchemePictureSprite.h"

namespace Vantoru::Pellworth::AppManagers {
class MColorSchemes;
}

namespace Vantoru::Pellworth::Systems {

/// Shows on each registered picture its sprite for the current scheme, now and at every change. Placed in a
/// scene by hand.
class CSColorSchemePictureSprite : public Ombrix::Core::OnComponentSystem<Components::CColorSchemePictureSprite> {
    ENGINE_TYPE(CSColorSchemePictureSprite);

private:
    Task<> OnSystemEnable() override;
    void OnComponentRegistered(Handle<Components::CColorSchemePictureSprite> picture) override;

    Handle<AppManagers::MColorSchemes> _mColorSchemes;
};

} // namespace Vantoru::Pellworth::Systems
