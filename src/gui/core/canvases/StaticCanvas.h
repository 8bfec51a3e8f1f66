#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "gui/core/canvases/CanvasBase.h"

namespace Vantoru::Gui::Canvases {

/// The one root of the screen stack. It owns the fade layer, and its content ignores taps while one of its
/// animators plays an "Open" or "Close" state.
class StaticCanvas : public CanvasBase {
    ENGINE_TYPE(StaticCanvas);

public:
    /// The live one, or empty.
    static Handle<StaticCanvas> Instance();

    Handle<OpacityGroup> FadeCanvasGroup() const { return fadeCanvasGroup; }
    /// Keeps the content from taking taps, whatever the animators do.
    void SetInputBlock(bool blocked) { _inputBlocked = blocked; }
    Vec2 ReferenceResolution();

private:
    void WhenCreated() override;
    void EachFrame() override;

    void CollectAnimators();
    bool IsTracked(const Animator& animator) const;
    static bool IsPlayingOnce(const AnimatorState& state);

    Handle<OpacityGroup> fadeCanvasGroup;
    bool _inputBlocked = false;
    std::array<HashedName, 2> trackedStates{"Open", "Close"};
    /// Every animator of the active tree when the children last changed; the tracked ones are picked at each look.
    std::vector<Handle<Animator>> currentAnimators;
    int childCount = 0;
    Handle<OpacityGroup> canvasGroup;
};

} // namespace Vantoru::Gui::Canvases
