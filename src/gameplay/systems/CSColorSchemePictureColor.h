#pragma once

#include "framework/ecs/OnComponentSystem.h"
#include "gameplay/components/CColorSchemePictureColor.h"

namespace Vantoru::Pellworth::AppManagers {
class MColorSchemes;
}

namespace Vantoru::Pellworth::Systems {

/// Colours each registered picture with its colour for the current scheme, now and at every change. Placed in a
/// scene by hand.
class CSColorSchemePictureColor : public Ombrix::Core::OnComponentSystem<Components::CColorSchemePictureColor> {
    ENGINE_TYPE(CSColorSchemePictureColor);

private:
    Task<> OnSystemEnable() override;
    void OnComponentRegistered(Handle<Components::CColorSchemePictureColor> picture) override;

    Handle<AppManagers::MColorSchemes> _mColorSchemes;
};

} // namespace Vantoru::Pellworth::Systems
