/*
 * Registers the first instance as the screen root and decides in each frame whether its content
 * takes taps. The answer goes to an opacity group on its own object, which is found or added on
 * first use. The animators it looks at come from a list that is renewed when the number of direct
 * children changes.
 */
#include "gui/core/canvases/StaticCanvas.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/core/RunState.h"

#include <algorithm>
#include <limits>

namespace Vantoru::Gui::Canvases {

namespace {

struct TheStaticCanvas {
    Handle<StaticCanvas> instance;
};

/// The smallest positive float.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

} // namespace

ENGINE_DESCRIBE(StaticCanvas, CanvasBase, "Vantoru.Gui.Canvases.StaticCanvas") {
    type.Field("fadeCanvasGroup", &StaticCanvas::fadeCanvasGroup);
}

Handle<StaticCanvas> StaticCanvas::Instance() {
    const Handle<StaticCanvas> instance = RunState<TheStaticCanvas>().instance;
    return instance ? instance : nullptr;
}

Vec2 StaticCanvas::ReferenceResolution() {
    // Looked up on demand, so the call also works before `WhenCreated` has found the scaler.
    if (!_canvasScaler) {
        _canvasScaler = GetComponent<CanvasScaler>();
    }
    return _canvasScaler->ReferenceResolution();
}

void StaticCanvas::WhenCreated() {
    // A second instance removes itself before it registers or is kept across scenes, so the first
    // stays in place.
    if (Instance()) {
        Destroy(&Owner());
        return;
    }
    RunState<TheStaticCanvas>().instance = this;
    CanvasBase::WhenCreated();
}

void StaticCanvas::EachFrame() {
    if (GetTransform().ChildCount() != childCount) {
        childCount = GetTransform().ChildCount();
        CollectAnimators();
        // The group keeps its last setting for this frame; the new list is first looked at in the
        // next one.
        return;
    }
    bool blocked = _inputBlocked;
    for (const Handle<Animator> animator : currentAnimators) {
        if (blocked) {
            break;
        }
        // The handle is tested because an animator may be gone since the list was made.
        blocked = animator && IsTracked(*animator) && IsPlayingOnce(animator->CurrentState());
    }
    if (!canvasGroup) {
        canvasGroup = Owner().GetOrAddComponent<OpacityGroup>();
    }
    canvasGroup->SetInteractable(!blocked);
}

void StaticCanvas::CollectAnimators() {
    currentAnimators = Owner().GetComponentsInChildren<Animator>();
}

bool StaticCanvas::IsTracked(const Animator& animator) const {
    return std::ranges::all_of(trackedStates, [&](HashedName state) { return animator.HasState(state); });
}

bool StaticCanvas::IsPlayingOnce(const AnimatorState& state) {
    // Only the running part of a state counts: a time of 0.4 at speed 1 blocks taps, while 0 and 1
    // do not.
    return !state.loops && state.speed >= Epsilon && (state.name == HashedName("Open") || state.name == "Close") &&
           state.normalizedTime > Epsilon && state.normalizedTime < 1 - Epsilon;
}

} // namespace Vantoru::Gui::Canvases
