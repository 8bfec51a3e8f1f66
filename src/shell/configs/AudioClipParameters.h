#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/Namespaces.h"

namespace Vantoru::Pellworth::Configs {

struct AudioClipParameters {
    Handle<AudioClip> clip;
    /// 0…1: the scale of a one-shot, or the volume of the music source.
    float volume = 1;

    void Fields(auto& field) {
        field("clip", clip);
        field("volume", volume);
    }
};

} // namespace Vantoru::Pellworth::Configs
