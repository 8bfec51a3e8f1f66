#pragma once

#include "engine/platform/sdl/SdlSubsystem.h"
#include "engine/platform/services/AudioOutput.h"

#include <array>
#include <memory>
#include <optional>

namespace Engine {

/// The sound device, opened when the first sound plays. With every channel busy, the oldest voice that does not loop
/// gives way.
class SdlMixer final : public AudioOutput {
public:
    static constexpr int ChannelCount = 32;

    /// `driver` names one of SDL's audio drivers; empty leaves the choice to SDL.
    explicit SdlMixer(std::string driver = {}) : _driver(std::move(driver)) {}
    ~SdlMixer() override;

    std::unique_ptr<Voice> Play(std::shared_ptr<const Waveform> waveform, float volume, bool loop) override;

private:
    class ChannelVoice;

    struct Channel {
        /// Rises with each voice that the mixer starts, so it tells whose the channel is now, and since when.
        std::uint64_t turn = 0;
        bool loops = false;
    };

    void Open();
    std::optional<int> PickChannel() const;

    std::string _driver;
    /// Outlives the audio subsystem, which may use it.
    std::shared_ptr<void> _soundLibrary;
    std::optional<SdlSubsystem> _audio;
    bool _open = false;
    std::array<Channel, ChannelCount> _channels;
    std::uint64_t _lastTurn = 0;
};

} // namespace Engine
