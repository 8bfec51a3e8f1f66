#pragma once

#include "engine/async/Task.h"
#include "engine/core/Curve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui {

/// Pops its elements in one after another by scaling them up.
class GuiPopupTweener : public Behaviour {
    ENGINE_TYPE(GuiPopupTweener);

public:
    /// Ends after the wait that follows the last element. Skips the elements that are inactive or gone.
    Task<> StartOpenTween();
    /// Ends every element's pop-in at its full size.
    void CancelTween();

    /// Seconds of one element's pop-in.
    float animationTime = 0.6F;
    /// Seconds before the next element starts.
    float delayBetweenElements = 0.3F;
    /// The scale at which an element starts.
    float startScale = 0.3F;
    /// In pop-in order.
    std::vector<Handle<Transform>> elements;
    Curve animationCurve;
};

} // namespace Vantoru::Gui
