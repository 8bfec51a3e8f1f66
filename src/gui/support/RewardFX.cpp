/*
 * Puts an icon into its hidden starting state and caches its opacity group and rectangle in the
 * public handles.
 */
#include "gui/support/RewardFX.h"

#include "engine/content/Describe.h"
#include "framework/logging/VantoruLog.h"

namespace Tarnwick::Common::UI {

ENGINE_DESCRIBE(RewardFX, Behaviour, "Tarnwick.Common.UI.RewardFX") {}

void RewardFX::Init() {
    canvasGroup = Owner().GetOrAddComponent<OpacityGroup>();
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksInput(false);
    rectTransform = Handle<Transform>(&GetTransform()).As<RectTransform>();
    // A failed cast is only logged; `rectTransform` then stays empty, so code using it has to
    // check.
    if (!rectTransform) {
        Vantoru::Utils::VantoruLog::LogError("A reward icon needs a UI rectangle transform");
    }
}

} // namespace Tarnwick::Common::UI
