#pragma once

#include "engine/content/Asset.h"

namespace Engine {

struct Waveform;

/// A WAV file of any rate and layout, decoded whole when it is loaded.
class AudioClip : public Asset {
    ENGINE_TYPE(AudioClip);

public:
    /// Null for a clip that was not read from a file.
    const std::shared_ptr<const Waveform>& GetWaveform() const { return _waveform; }

private:
    void Decode(const std::string& bytes) override;

    std::shared_ptr<const Waveform> _waveform;
};

} // namespace Engine
