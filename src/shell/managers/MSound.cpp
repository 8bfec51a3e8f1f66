/*
 * Plays sounds and music by looking up the type in the configuration, checking the clip it finds
 * and passing it to the matching source. A type without an entry, or an entry without a clip, is
 * logged and nothing plays. The player's setting comes from `MData` and acts twice: it mutes the
 * sources, and it keeps new sounds and music from starting.
 */
#include "shell/managers/MSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Describe.h"
#include "framework/managers/Managers.h"
#include "shell/configs/SoundsConfig.h"
#include "shell/managers/MData.h"

namespace Vantoru::Pellworth::AppManagers {

using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(MSound, Manager<MSound>, "Vantoru.Pellworth.AppManagers.MSound") {
    type.Field("_soundsConfig", &MSound::_soundsConfig);
    type.Field("_musicSource", &MSound::_musicSource);
    type.Field("_soundSource", &MSound::_soundSource);
}

Task<> MSound::ManagerInitialization() {
    bool failed = false;
    // Logs each absent field before giving up, so that one start names them all.
    const auto check = [&](bool stated, std::string_view name) {
        if (!stated) {
            LogError(fmt::format("[SoundManager]: {} is not stated", name));
            failed = true;
        }
    };
    check(static_cast<bool>(_soundsConfig), "SoundConfig");
    check(static_cast<bool>(_musicSource), "MusicSource");
    check(static_cast<bool>(_soundSource), "SoundSource");
    if (failed) {
        LogError("[SoundManager]: Couldn't initialize due to errors");
        AbortRegistration();
        co_return;
    }

    // Subscribed before the wait for the player's data. The property starts as false and delivers
    // its value at once, so both sources stay muted until the saved setting is known.
    SoundEnabled
        .Subscribe([this](bool enabled) {
            for (const Handle<AudioSource>& source : {_musicSource, _soundSource}) {
                if (source) {
                    source->SetMuted(!enabled);
                }
            }
        })
        .AddTo(LifetimeDisposables);

    const Handle<MData> data = co_await ResolveAsync<MData>();
    if (!AbortUnlessResolved("[SoundManager]: Couldn't initialize without the player's data", data)) {
        co_return;
    }
    data->SoundEnabled
        .Subscribe([this](bool enabled) {
            SoundEnabled.SetValue(enabled);
            // Muting hangs on `SoundEnabled` alone. `MusicEnabled` only decides whether
            // `PlayMusic` starts the source and does not stop music that is already running.
            MusicEnabled.SetValue(enabled);
        })
        .AddTo(LifetimeDisposables);
}

void MSound::PlaySound(Configs::SoundTypes soundType) {
    PlaySoundImplementation(soundType);
}

void MSound::PlaySoundImplementation(Configs::SoundTypes soundType) {
    if (const Configs::AudioClipParameters* parameters = _soundsConfig->Sounds().Find(soundType)) {
        PlaySound(*parameters);
    } else {
        LogError(fmt::format("[SoundManager]: {} sound is missing", EnumName(soundType)));
    }
}

void MSound::PlaySound(const Configs::AudioClipParameters& soundClip) {
    if (!soundClip.clip) {
        LogError("[SoundManager]: sound audio clip is missing");
        return;
    }
    PlaySound(soundClip.clip, soundClip.volume);
}

void MSound::PlaySound(Handle<AudioClip> clip, float volume) {
    // A sound asked for while the setting is off is dropped, not kept for later.
    if (SoundEnabled.Value() && _soundSource) {
        _soundSource->PlayOneShot(clip, volume);
    }
}

void MSound::PlayMusic(Configs::MusicTypes musicType) {
    PlayMusicImplementation(musicType);
}

void MSound::PlayMusicImplementation(Configs::MusicTypes musicType) {
    if (const Configs::AudioClipParameters* parameters = _soundsConfig->Music().Find(musicType)) {
        PlayMusic(*parameters);
    } else {
        LogError(fmt::format("[SoundManager]: {} music is missing", EnumName(musicType)));
    }
}

void MSound::PlayMusic(const Configs::AudioClipParameters& musicClip) {
    if (!musicClip.clip) {
        LogError("[SoundManager]: music audio clip is missing");
        return;
    }
    if (!_musicSource) {
        return;
    }
    // The source is set up only when the clip changes. A repeated call with the same clip leaves
    // it as it stands and goes on to the start below.
    if (_musicSource->Clip() != musicClip.clip) {
        _musicSource->SetClip(musicClip.clip);
        _musicSource->SetVolume(musicClip.volume);
        _musicSource->SetLoop(true);
    }
    // With music off the clip is still placed on the source, but nothing in this class starts it
    // when the setting comes on; that takes another call.
    if (MusicEnabled.Value()) {
        _musicSource->Play();
    }
}

void MSound::PauseMusic() {
    if (_musicSource) {
        _musicSource->Pause();
    }
}

void MSound::ResumeMusic() {
    // Does not ask for the setting: with sound off, resumed music runs on muted.
    if (_musicSource) {
        _musicSource->Resume();
    }
}

} // namespace Vantoru::Pellworth::AppManagers
