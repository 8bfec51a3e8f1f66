#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Waveform {
    static constexpr int FramesPerSecond = 44100;
    static constexpr int Channels = 2;

    std::string name;
    /// Left and right by turns.
    std::vector<std::int16_t> samples;
};

/// One playing of a waveform. Destroying it stops it; its output must outlive it.
class Voice {
public:
    virtual ~Voice() = default;

    /// It has played to its end, or given way to a newer one.
    virtual bool Ended() const = 0;
    /// 0…1.
    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Null when it cannot be played, as on a machine without a sound device.
    virtual std::unique_ptr<Voice> Play(std::shared_ptr<const Waveform> waveform, float volume, bool loop) = 0;
};

} // namespace Engine
