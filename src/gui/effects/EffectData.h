#pragma once

#include "gui/effects/EffectType.h"
#include "gui/effects/MaterialSettings.h"

namespace Vantoru::Utils {

/// One owner's effect on a graphic: the look that it gives, its kind, and the owner.
struct EffectData : MaterialSettings {
    EffectType type = EffectType::Custom;
    Handle<Object> token;
};

} // namespace Vantoru::Utils
