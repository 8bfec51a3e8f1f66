#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Modules::UI {

/// Each time it is enabled, pops its label in to its rest scale of 1, holds it, pops it out and deactivates it.
class LabelPopupFx : public Behaviour {
    ENGINE_TYPE(LabelPopupFx);

public:
    /// From `startScale` to 1, overshooting; then, `showDuration` later, `HideFx`.
    void ShowFx();
    /// To nothing, pulling back first; then the object goes inactive.
    void HideFx();

private:
    void WhenEnabled() override { ShowFx(); }

    /// Of the pop-in and of the pop-out.
    float animationTime = 0.5F;
    /// At full size.
    float showDuration = 1;
    float startScale = 0.3F;
};

} // namespace Tarnwick::Common::Modules::UI
