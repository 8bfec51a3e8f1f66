/*
 * Keeps one effect per owner on a graphic and decides which of them shows. The effect methods
 * build a full look from the stored original and hand it to `Add`, which offers it to
 * `TryApplyEffect` and then records it. `Reset` takes an owner's entry out and shows what is left.
 * `Init` must come first, since every look is built from what it captures.
 */
#include "gui/effects/GuiEffectState.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/graphics/Text.h"

namespace Vantoru::Utils {

namespace {

/// What a desaturated text is darkened to.
constexpr float DarkenedTextShare = 0.25F;

} // namespace

ENGINE_DESCRIBE(GuiEffectState, Behaviour, "Vantoru.Utils.GuiEffectState") {}

void GuiEffectState::Init(Handle<Graphic> graphic) {
    _graphic = graphic;
    _initialized = true;
    _original = {.material = graphic->GetMaterial(), .color = graphic->GetColor()};
}

void GuiEffectState::GrayEffect(Handle<Object> effectOwner, Color grayColor) {
    Add({{.material = _original.material, .color = grayColor}, EffectType::Gray, effectOwner});
}

void GuiEffectState::Desaturate(Handle<Object> token, Handle<Material> desaturateMaterial, bool desaturateTextColor) {
    MaterialSettings look = _original;
    if (!_graphic.As<Text>()) {
        look.material = desaturateMaterial;
    } else if (desaturateTextColor) {
        // The alpha is put back afterwards: white at alpha 0.8 becomes 0.25 grey, still at alpha
        // 0.8.
        const Color darkened = look.color * DarkenedTextShare;
        look.color = darkened.WithAlpha(look.color.a);
    }
    Add({look, EffectType::Desaturate, token});
}

void GuiEffectState::SetCustomMaterial(Handle<Object> effectOwner, Handle<Material> material) {
    Add({{.material = material, .color = _original.color}, EffectType::Custom, effectOwner});
}

void GuiEffectState::TryApplyEffect(const EffectData& effectData) {
    for (const auto& [owner, effect] : _effects) {
        // An equal kind blocks too, so the first of a kind stays on show.
        if (effect.type >= effectData.type) {
            return;
        }
    }
    Show(effectData);
}

void GuiEffectState::Reset(Handle<Object> effectOwner) {
    if (!_effects.Remove(effectOwner)) {
        return;
    }
    const EffectData* strongest = nullptr;
    for (const auto& [owner, effect] : _effects) {
        // Strictly greater, so among equals the earliest owner wins, as in `TryApplyEffect`.
        if (!strongest || effect.type > strongest->type) {
            strongest = &effect;
        }
    }
    if (strongest) {
        Show(*strongest);
        return;
    }
    Show(_original);
    Destroy(Handle<Object>(this));
    _destroyed = true;
}

void GuiEffectState::Add(EffectData effect) {
    if (_effects.Contains(effect.token)) {
        return;
    }
    // Before recording: the loop would otherwise meet this very effect, find its kind equal and
    // never show it.
    TryApplyEffect(effect);
    _effects.Add(effect.token, effect);
}

void GuiEffectState::Show(const MaterialSettings& look) const {
    if (_graphic) {
        _graphic->SetColor(look.color);
        _graphic->SetMaterial(look.material);
    }
}

} // namespace Vantoru::Utils
