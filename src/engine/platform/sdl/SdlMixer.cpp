#include "engine/platform/sdl/SdlMixer.h"

#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <span>

namespace Engine {

namespace {

/// About 23 ms of delay.
constexpr int BufferFrames = 1024;
constexpr int ForEver = -1;

/// The chunk only borrows the samples, and never writes to them.
Mix_Chunk* BorrowAsChunk(const Waveform& waveform) {
    const std::span samples(const_cast<Waveform&>(waveform).samples);
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size_bytes()));
}

/// The error handler of the Linux sound library, as its own header declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// SDL tries the Linux sound library in its turn, and that library prints a line for each step that fails on a
/// machine without a sound card before SDL goes on to the next driver. A sound that cannot play is no fault of the
/// game's, so the library is made to keep its errors to itself. It stays loaded while the result lives, and so does
/// its handler; null where the library is not installed.
std::shared_ptr<void> QuietenAlsa() {
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return nullptr;
    }
    if (const auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(IgnoreAlsaError);
    }
    return {library, dlclose};
}

} // namespace

class SdlMixer::ChannelVoice final : public Voice {
public:
    ChannelVoice(const Channel& channel, int number, std::shared_ptr<const Waveform> waveform, float volume)
        : _channel(channel), _number(number), _turn(channel.turn), _waveform(std::move(waveform)),
          _chunk(BorrowAsChunk(*_waveform), Mix_FreeChunk) {
        SetVolume(volume);
        Mix_PlayChannel(_number, _chunk.get(), channel.loops ? ForEver : 0);
    }

    bool Ended() const override { return _channel.turn != _turn || Mix_Playing(_number) == 0; }

    void SetVolume(float volume) override {
        Mix_VolumeChunk(_chunk.get(), static_cast<int>(std::lround(Math::Clamp01(volume) * MIX_MAX_VOLUME)));
    }

    void SetPaused(bool paused) override {
        if (!Ended()) {
            (paused ? Mix_Pause : Mix_Resume)(_number);
        }
    }

private:
    const Channel& _channel;
    int _number;
    std::uint64_t _turn;
    std::shared_ptr<const Waveform> _waveform;
    /// Freeing it halts the channel, if that still plays it.
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> _chunk;
};

SdlMixer::~SdlMixer() {
    if (_open) {
        Mix_CloseAudio();
    }
}

std::unique_ptr<Voice> SdlMixer::Play(std::shared_ptr<const Waveform> waveform, float volume, bool loop) {
    if (!_audio) {
        Open();
    }
    const std::optional<int> number = _open ? PickChannel() : std::nullopt;
    if (!number) {
        return nullptr;
    }
    Channel& channel = _channels[*number];
    channel = {.turn = ++_lastTurn, .loops = loop};
    return std::make_unique<ChannelVoice>(channel, *number, std::move(waveform), volume);
}

void SdlMixer::Open() {
    constexpr int NoFormatChanges = 0;
    if (_driver.empty()) {
        // A mixer before this one may have named its driver, and the hint outlives it.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, _driver.c_str(), SDL_HINT_OVERRIDE);
    }
    _soundLibrary = QuietenAlsa();
    _audio.emplace(SDL_INIT_AUDIO);
    _open = _audio->Started() && Mix_OpenAudioDevice(Waveform::FramesPerSecond, AUDIO_S16SYS, Waveform::Channels,
                                                     BufferFrames, nullptr, NoFormatChanges) == 0;
    if (_open) {
        Mix_AllocateChannels(ChannelCount);
    }
}

std::optional<int> SdlMixer::PickChannel() const {
    std::optional<int> oldest;
    for (int number = 0; number < ChannelCount; ++number) {
        if (Mix_Playing(number) == 0) {
            return number;
        }
        if (!_channels[number].loops && (!oldest || _channels[number].turn < _channels[*oldest].turn)) {
            oldest = number;
        }
    }
    return oldest;
}

} // namespace Engine
