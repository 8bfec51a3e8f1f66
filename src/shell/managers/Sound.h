#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/Namespaces.h"
#include "shell/configs/MusicTypes.h"
#include "shell/configs/SoundTypes.h"

/// Requests for `MSound` from anywhere. Before it has registered, each logs an error and plays nothing.
namespace Vantoru::Pellworth::AppManagers::Sound {

void PlaySound(Configs::SoundTypes soundType);
/// A clip of the caller's own, such as a button's.
void PlaySound(Handle<AudioClip> clip, float volume = 1);
void PlayMusic(Configs::MusicTypes musicType);
void PauseMusic();
void ResumeMusic();

} // namespace Vantoru::Pellworth::AppManagers::Sound
