/*
 * Forwards sound and music requests to the registered `MSound`, which is looked up anew for each
 * call, so that callers need not hold or await the manager.
 */
#include "shell/managers/Sound.h"

#include "framework/managers/Managers.h"
#include "shell/managers/MSound.h"

namespace Vantoru::Pellworth::AppManagers::Sound {

namespace {

// Runs the action at once, within the call, which is why the lambdas below may capture their
// arguments by reference. Without a manager the request is dropped, not queued for later.
template <class Action>
void WithManager(Action action) {
    if (const Handle<MSound> manager = Tarnwick::Common::ManagersCore::Managers::Resolve<MSound>()) {
        action(*manager);
    } else {
        Log::Error("[MSound]: Action failed. Sound Manager is not initialized yet.");
    }
}

} // namespace

void PlaySound(Configs::SoundTypes soundType) {
    WithManager([&](MSound& manager) { manager.PlaySound(soundType); });
}

void PlaySound(Handle<AudioClip> clip, float volume) {
    WithManager([&](MSound& manager) { manager.PlaySound(clip, volume); });
}

void PlayMusic(Configs::MusicTypes musicType) {
    WithManager([&](MSound& manager) { manager.PlayMusic(musicType); });
}

void PauseMusic() {
    WithManager([](MSound& manager) { manager.PauseMusic(); });
}

void ResumeMusic() {
    WithManager([](MSound& manager) { manager.ResumeMusic(); });
}

} // namespace Vantoru::Pellworth::AppManagers::Sound
