#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "gui/effects/GuiEffectState.h"

namespace Vantoru::Utils {

/// Greys, desaturates or re-materials trees of UI graphics on behalf of owners, and takes each owner's change away
/// again alone. The scene carries one, which gives the grey and the desaturating material; a second one removes its
/// own object.
class GuiEffect : public Behaviour {
    ENGINE_TYPE(GuiEffect);

public:
    /// Empty when the scene has none.
    static Handle<GuiEffect> Instance();

    // `go` is the root of the tree and `effectOwner` the owner; an owner's first effect on a graphic stays until
    // it resets it. GrayEffect, and Desaturate without a custom material, throw `InvalidOperationError` while the
    // scene has no GuiEffect.

    static void GrayEffect(SceneObject& go, Handle<Object> effectOwner);
    /// Passes over objects with a `SkipDesaturate` and their trees. Texts keep their material; the others take
    /// `customMaterial`, or the scene's desaturating one when that is empty.
    static void Desaturate(SceneObject& go, Handle<Object> effectOwner, bool desaturateTextColor,
                           Handle<Material> customMaterial);
    /// Never on a text.
    static void SetCustomMaterial(SceneObject& go, Handle<Object> effectOwner, Handle<Material> material,
                                  bool recursive);
    /// Stops at a graphic that never had an effect.
    static void Reset(SceneObject& go, Handle<Object> effectOwner);
    static void DesaturateEnable(bool enable, SceneObject& go, Handle<Object> effectOwner, bool desaturateTextColor,
                                 Handle<Material> customMaterial);

    /// The object's live state, initialised on `graphic`; with `createIfNotExists`, a new one when it has none.
    static Handle<GuiEffectState> GetEffectState(SceneObject& go, Handle<Graphic> graphic, bool createIfNotExists);

    /// For a behaviour to start: glides the panel a share of the way each frame, on game time, so that it eases out,
    /// and lands exactly on the target after `animationTime` seconds.
    static Routine AnimateSlide(Handle<RectTransform> panel, Vec2 targetPosition, float animationTime,
                                std::function<void()> onFinish);

    Handle<Material> DesaturateMaterial() const { return desaturateMaterial; }

private:
    /// The component's own reset hook, beside the static one above.
    using Behaviour::Reset;

    void WhenCreated() override;
    void WhenDestroyed() override;

    static GuiEffect& Required(std::string_view operation);

    Handle<Material> desaturateMaterial;
    Color grayColor{0.5F, 0.5F, 0.5F, 1};
};

} // namespace Vantoru::Utils
