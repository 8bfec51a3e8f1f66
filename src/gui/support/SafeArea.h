#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Modules::UI {

/// Fits its rectangle to the screen's safe area once, at the end of its first frame. An object without a UI
/// rectangle is removed with an error.
class SafeArea : public Behaviour {
    ENGINE_TYPE(SafeArea);

public:
    /// Anchors the panel to `r`, in screen pixels; its offsets stay as they are.
    void ApplySafeArea(Rect r);

private:
    void WhenCreated() override;
    void FirstFrame() override;

    static Routine ApplyAtEndOfFrame(Handle<SafeArea> safeArea);

    Handle<RectTransform> panel;
    /// The safe area last applied, in screen pixels.
    Rect safeAreaRect;
};

} // namespace Tarnwick::Common::Modules::UI
