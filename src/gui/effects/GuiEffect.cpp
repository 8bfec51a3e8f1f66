/*
 * Applies looks to whole trees of graphics and takes them off again by owner. The operations share
 * `Walk`, which finds the graphics, and `GetEffectState`, which finds or adds the component that
 * holds each graphic's effects. The default colour and material come from a single scene instance
 * kept in the run state, so `GrayEffect`, and `Desaturate` without a material of its own, need
 * that instance to exist.
 */
#include "gui/effects/GuiEffect.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/core/RunState.h"
#include "engine/ui/graphics/Text.h"
#include "gui/effects/SkipDesaturate.h"

#include <fmt/format.h>

namespace Vantoru::Utils {

namespace {

struct TheGuiEffect {
    Handle<GuiEffect> instance;
};

/// Visits the object, then its children depth first; `visit` says whether to go on below the object.
void Walk(SceneObject& object, const std::function<bool(SceneObject&, Handle<Graphic>)>& visit) {
    // The graphic may be an empty handle, so each visitor has to test it.
    if (!visit(object, object.GetComponent<Graphic>())) {
        return;
    }
    for (const Handle<Transform> child : object.GetTransform().Children()) {
        if (child) {
            Walk(child->Owner(), visit);
        }
    }
}

} // namespace

ENGINE_DESCRIBE(GuiEffect, Behaviour, "Vantoru.Utils.GuiEffect") {
    type.Field("desaturateMaterial", &GuiEffect::desaturateMaterial);
    type.Field("grayColor", &GuiEffect::grayColor);
}

Handle<GuiEffect> GuiEffect::Instance() {
    // A handle to an instance that is already gone tests false and is returned as a plain empty
    // one.
    const Handle<GuiEffect> instance = RunState<TheGuiEffect>().instance;
    return instance ? instance : nullptr;
}

void GuiEffect::GrayEffect(SceneObject& go, Handle<Object> effectOwner) {
    // Fetched before the walk, so a missing instance throws before any graphic has been touched.
    const Color gray = Required("GrayEffect").grayColor;
    Walk(go, [&](SceneObject& object, Handle<Graphic> graphic) {
        if (graphic) {
            GetEffectState(object, graphic, true)->GrayEffect(effectOwner, gray);
        }
        return true;
    });
}

void GuiEffect::Desaturate(SceneObject& go, Handle<Object> effectOwner, bool desaturateTextColor,
                           Handle<Material> customMaterial) {
    // A custom material makes the scene instance unnecessary: `Required` is called only when none
    // is given.
    const Handle<Material> material = customMaterial ? customMaterial : Required("Desaturate").desaturateMaterial;
    Walk(go, [&](SceneObject& object, Handle<Graphic> graphic) {
        if (object.GetComponent<Desaturate::SkipDesaturate>()) {
            // Returning false leaves out the marked object and everything below it.
            return false;
        }
        if (graphic) {
            GetEffectState(object, graphic, true)->Desaturate(effectOwner, material, desaturateTextColor);
        }
        return true;
    });
}

void GuiEffect::SetCustomMaterial(SceneObject& go, Handle<Object> effectOwner, Handle<Material> material,
                                  bool recursive) {
    Walk(go, [&](SceneObject& object, Handle<Graphic> graphic) {
        // Texts keep their own material, but the walk still goes on to their children when
        // `recursive` is set.
        if (graphic && !object.GetComponent<Text>()) {
            GetEffectState(object, graphic, true)->SetCustomMaterial(effectOwner, material);
        }
        return recursive;
    });
}

void GuiEffect::Reset(SceneObject& go, Handle<Object> effectOwner) {
    Walk(go, [&](SceneObject& object, Handle<Graphic> graphic) {
        if (!graphic) {
            return true;
        }
        // Passing false keeps a reset from adding state components to graphics that never had an
        // effect.
        const Handle<GuiEffectState> state = GetEffectState(object, graphic, false);
        if (state) {
            state->Reset(effectOwner);
        }
        return static_cast<bool>(state);
    });
}

void GuiEffect::DesaturateEnable(bool enable, SceneObject& go, Handle<Object> effectOwner, bool desaturateTextColor,
                                 Handle<Material> customMaterial) {
    if (enable) {
        Desaturate(go, effectOwner, desaturateTextColor, customMaterial);
    } else {
        Reset(go, effectOwner);
    }
}

Handle<GuiEffectState> GuiEffect::GetEffectState(SceneObject& go, Handle<Graphic> graphic, bool createIfNotExists) {
    for (const Handle<GuiEffectState> state : go.GetComponents<GuiEffectState>()) {
        // A state marked as destroyed can still be among the components, and an effect put on it
        // would be lost. It is passed over, and a new one may be added beside it.
        if (!state->Destroyed()) {
            if (!state->Initialized()) {
                state->Init(graphic);
            }
            return state;
        }
    }
    if (!createIfNotExists) {
        return nullptr;
    }
    const Handle<GuiEffectState> state = go.AddComponent<GuiEffectState>();
    state->Init(graphic);
    return state;
}

Routine GuiEffect::AnimateSlide(Handle<RectTransform> panel, Vec2 targetPosition, float animationTime,
                                std::function<void()> onFinish) {
    float elapsed = 0;
    while (elapsed <= animationTime) {
        elapsed += Time::Delta();
        // A slide of no length lands at once, where the share would be 0 / 0.
        const float share = animationTime > 0 ? Math::Clamp01(elapsed / animationTime) : 1;
        const Vec2 current = panel->AnchoredPosition();
        // The share applies to the distance still left, not to the whole way, so the panel eases
        // in. From 0 to 100 in 1 second with steps of 0.25 it stands at 25, 62.5, about 90.6 and
        // then 100.
        panel->SetAnchoredPosition(current + (targetPosition - current) * share);
        co_await Wait::NextFrame();
    }
    // Puts the panel exactly on the target before `onFinish` runs, also for a negative time, which
    // skips the loop.
    panel->SetAnchoredPosition(targetPosition);
    if (onFinish) {
        onFinish();
    }
}

void GuiEffect::WhenCreated() {
    // The first instance wins; a later one destroys its whole scene object and never enters the
    // slot.
    if (Instance()) {
        Destroy(Handle<Object>(&Owner()));
        return;
    }
    RunState<TheGuiEffect>().instance = this;
}

void GuiEffect::WhenDestroyed() {
    // The test matters for such a duplicate: its destruction must not clear the slot that the
    // first instance holds.
    if (RunState<TheGuiEffect>().instance == Handle<GuiEffect>(this)) {
        RunState<TheGuiEffect>().instance = nullptr;
    }
}

GuiEffect& GuiEffect::Required(std::string_view operation) {
    const Handle<GuiEffect> instance = Instance();
    if (!instance) {
        throw InvalidOperationError(
            fmt::format("GuiEffect.{} needs a GuiEffect in the scene, and it has none", operation));
    }
    return *instance;
}

} // namespace Vantoru::Utils
