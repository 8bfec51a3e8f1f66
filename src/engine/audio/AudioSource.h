#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/platform/services/AudioOutput.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Plays its own clip and any number of one-shots over it, the same to both ears wherever its object is. It plays
/// only while it is active and enabled.
class AudioSource : public Behaviour {
    ENGINE_TYPE(AudioSource);

public:
    Handle<AudioClip> Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Handle<AudioClip> clip);
    bool Loop() const { return _loop; }
    /// Counts from the next `Play`.
    void SetLoop(bool loop) { _loop = loop; }
    /// 0…1, for the one-shots too.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// A muted source plays on unheard.
    bool Muted() const { return _muted; }
    void SetMuted(bool muted);

    /// Its own clip, from the start.
    void Play();
    /// A missing clip logs a warning.
    void PlayOneShot(Handle<AudioClip> clip, float volumeScale = 1);
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    void Stop();

    /// Its own clip has started and is neither paused nor over. Never true without a sound device.
    bool IsPlaying() const { return _voice && !_voice->Ended() && !_paused; }

private:
    struct OneShot {
        std::unique_ptr<Voice> voice;
        float volumeScale = 1;
    };

    void WhenDisabled() override { Stop(); }

    float AudibleVolume() const { return _muted ? 0 : _volume; }
    std::unique_ptr<Voice> StartVoice(Handle<AudioClip> clip, float volumeScale, bool loop) const;
    void ApplyVolume();
    void SetPaused(bool paused);

    Handle<AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    bool _muted = false;
    bool _paused = false;
    std::unique_ptr<Voice> _voice;
    std::vector<OneShot> _oneShots;
};

} // namespace Engine
