#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Graphic.h"
#include "gui/effects/EffectData.h"

namespace Vantoru::Utils {

/// The effects that owners have put on the graphic of its object, and the look that the graphic had before them.
/// It goes once the last owner has taken its effect away.
class GuiEffectState : public Behaviour {
    ENGINE_TYPE(GuiEffectState);

public:
    /// It has taken in its graphic and that graphic's look.
    bool Initialized() const { return _initialized; }
    /// Released and waiting for the end of the frame; look-ups pass it over.
    bool Destroyed() const { return _destroyed; }

    void Init(Handle<Graphic> graphic);

    // Each adds the owner's effect unless the owner has one here already, of whatever kind.

    void GrayEffect(Handle<Object> effectOwner, Color grayColor);
    /// A text keeps its material and, with `desaturateTextColor`, darkens to a quarter.
    void Desaturate(Handle<Object> token, Handle<Material> desaturateMaterial, bool desaturateTextColor);
    void SetCustomMaterial(Handle<Object> effectOwner, Handle<Material> material);

    /// Shows the effect if everything already on the graphic is of a lower kind.
    void TryApplyEffect(const EffectData& effectData);
    /// The colour that the last reset brings back; nothing changes now.
    void SetOriginalColor(Color color) { _original.color = color; }

    /// Shows the strongest of the other owners' effects, or the original look when none is left.
    void Reset(Handle<Object> effectOwner);

private:
    /// The component's own reset hook, beside the one above.
    using Behaviour::Reset;

    void Add(EffectData effect);
    void Show(const MaterialSettings& look) const;

    Handle<Graphic> _graphic;
    MaterialSettings _original;
    /// In the order in which the owners came.
    OrderedMap<Handle<Object>, EffectData> _effects;
    bool _initialized = false;
    bool _destroyed = false;
};

} // namespace Vantoru::Utils
