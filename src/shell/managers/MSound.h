#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/managers/Manager.h"
#include "shell/configs/AudioClipParameters.h"
#include "shell/configs/MusicTypes.h"
#include "shell/configs/SoundTypes.h"

namespace Engine {
class AudioSource;
}

namespace Vantoru::Pellworth::Configs {
class SoundsConfig;
}

namespace Vantoru::Pellworth::AppManagers {

/// Plays one-shots and looped music by type, as the player's sound setting allows.
class MSound : public Tarnwick::Common::ManagersCore::Manager<MSound> {
    ENGINE_TYPE(MSound);

public:
    /// Both follow the one saved sound setting; off mutes both sources.
    ReactiveProperty<bool> SoundEnabled{false};
    ReactiveProperty<bool> MusicEnabled{false};

    void PlaySound(Configs::SoundTypes soundType);
    void PlaySound(const Configs::AudioClipParameters& soundClip);
    /// `volume` scales the source's, 0…1.
    void PlaySound(Handle<AudioClip> clip, float volume);
    void PlayMusic(Configs::MusicTypes musicType);
    /// Starts the music from its beginning, also when it is already playing.
    void PlayMusic(const Configs::AudioClipParameters& musicClip);
    void PauseMusic();
    void ResumeMusic();

private:
    Task<> ManagerInitialization() override;

    void PlaySoundImplementation(Configs::SoundTypes soundType);
    void PlayMusicImplementation(Configs::MusicTypes musicType);

    Handle<Configs::SoundsConfig> _soundsConfig;
    Handle<AudioSource> _musicSource;
    Handle<AudioSource> _soundSource;
};

} // namespace Vantoru::Pellworth::AppManagers
