/*
 * Decodes a WAV file held in memory into a waveform ready for playing. `Decode` has SDL parse the
 * bytes, and `Convert` brings the samples to 16 bits and to the rate and channel count of
 * `Waveform`. A failed step throws through `Check` before `_waveform` is assigned.
 */
#include "engine/audio/AudioClip.h"

#include "engine/content/Describe.h"
#include "engine/platform/services/AudioOutput.h"

#include <SDL.h>
#include <fmt/format.h>

#include <span>

namespace Engine {

namespace {

void Check(bool succeeded) {
    if (!succeeded) {
        throw ContentError(fmt::format("expected a WAV file ({})", SDL_GetError()));
    }
}

std::vector<std::int16_t> Convert(const SDL_AudioSpec& format, std::span<const Uint8> bytes) {
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, Waveform::Channels,
                           Waveform::FramesPerSecond),
        SDL_FreeAudioStream);
    // The flush makes the stream give out samples it would otherwise hold back while waiting for
    // more input.
    Check(stream && SDL_AudioStreamPut(stream.get(), bytes.data(), static_cast<int>(bytes.size())) == 0 &&
          SDL_AudioStreamFlush(stream.get()) == 0);

    // Counted in bytes: 400 of them make 200 samples.
    const int size = SDL_AudioStreamAvailable(stream.get());
    std::vector<std::int16_t> samples(static_cast<std::size_t>(size) / sizeof(std::int16_t));
    Check(size > 0 && SDL_AudioStreamGet(stream.get(), samples.data(), size) == size);
    return samples;
}

} // namespace

ENGINE_DESCRIBE(AudioClip, Asset, "Engine.AudioClip") {}

void AudioClip::Decode(const std::string& bytes) {
    constexpr int CloseAfterwards = 1;
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Check(SDL_LoadWAV_RW(file, CloseAfterwards, &format, &data, &size) != nullptr);
    // Frees SDL's buffer also when `Convert` throws.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(data, SDL_FreeWAV);
    _waveform = std::make_shared<Waveform>(Waveform{Name(), Convert(format, {data, size})});
}

} // namespace Engine
