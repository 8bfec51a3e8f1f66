/*
 * Holds two ordered maps of clip settings, one keyed by music type and one by one-shot sound. The
 * accessors hand out constant references into the asset, so a reference must not outlive it.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/core/OrderedMap.h"
#include "shell/configs/AudioClipParameters.h"
#include "shell/configs/MusicTypes.h"
#include "shell/configs/SoundTypes.h"

namespace Vantoru::Pellworth::Configs {

using MusicDictionary = OrderedMap<MusicTypes, AudioClipParameters>;
using SoundsDictionary = OrderedMap<SoundTypes, AudioClipParameters>;

/// The clips by type.
class SoundsConfig : public Asset {
    ENGINE_TYPE(SoundsConfig);

public:
    const MusicDictionary& Music() const { return _music; }
    const SoundsDictionary& Sounds() const { return _sounds; }

private:
    MusicDictionary _music;
    SoundsDictionary _sounds;
};

} // namespace Vantoru::Pellworth::Configs
