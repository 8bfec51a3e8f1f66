#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::UI {

/// One pooled icon of a reward burst.
class RewardFX : public Behaviour {
    ENGINE_TYPE(RewardFX);

public:
    /// Busy in a burst.
    bool isActive = false;
    Handle<OpacityGroup> canvasGroup;
    Handle<RectTransform> rectTransform;

    /// Makes the icon invisible and transparent to the pointer, adding an opacity group when it has none.
    void Init();
};

} // namespace Tarnwick::Common::UI
