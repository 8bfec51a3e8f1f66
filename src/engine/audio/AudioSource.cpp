/*
 * Keeps one voice for the source's own clip and a list of voices for one-shots, both started
 * through `StartVoice`. Volume, muting and pausing are stored and then passed on to the voices
 * that exist. `StartVoice` may return null, so `_voice` is tested before each use, while the list
 * takes in real voices only.
 */
#include "engine/audio/AudioSource.h"

#include "engine/content/Describe.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace Engine {

ENGINE_DESCRIBE(AudioSource, Behaviour, "Engine.AudioSource") {
    type.Field("clip", &AudioSource::_clip);
    type.Field("volume", &AudioSource::_volume);
    type.Field("loop", &AudioSource::_loop);
    type.Field("muted", &AudioSource::_muted);
}

void AudioSource::SetClip(Handle<AudioClip> clip) {
    // Setting the same clip again lets it play on.
    if (std::exchange(_clip, clip) != clip) {
        _voice.reset();
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = Math::Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolume();
}

void AudioSource::Play() {
    _voice.reset();
    _voice = StartVoice(_clip, 1, _loop);
    // Lifts an earlier pause, for the one-shots as well.
    Resume();
}

void AudioSource::PlayOneShot(Handle<AudioClip> clip, float volumeScale) {
    // Finished one-shots stay in the list until another is played or the source stops.
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.voice->Ended(); });
    if (std::unique_ptr<Voice> voice = StartVoice(clip, volumeScale, false)) {
        _oneShots.push_back({std::move(voice), volumeScale});
    }
}

void AudioSource::Stop() {
    _voice.reset();
    _oneShots.clear();
}

std::unique_ptr<Voice> AudioSource::StartVoice(Handle<AudioClip> clip, float volumeScale, bool loop) const {
    if (!clip || !clip->GetWaveform()) {
        Log::Warning("The audio source of '{}' has no clip to play", Owner().Path());
        return nullptr;
    }
    if (!IsActiveAndEnabled()) {
        return nullptr;
    }
    return Platform::Current().audio->Play(clip->GetWaveform(), AudibleVolume() * volumeScale, loop);
}

void AudioSource::ApplyVolume() {
    if (_voice) {
        _voice->SetVolume(AudibleVolume());
    }
    for (const OneShot& shot : _oneShots) {
        // The scale is kept with each shot so that its level can be worked out anew: a volume of
        // 0.5 and a scale of 0.8 give 0.4.
        shot.voice->SetVolume(AudibleVolume() * shot.volumeScale);
    }
}

void AudioSource::SetPaused(bool paused) {
    _paused = paused;
    if (_voice) {
        _voice->SetPaused(paused);
    }
    for (const OneShot& shot : _oneShots) {
        shot.voice->SetPaused(paused);
    }
}

} // namespace Engine
