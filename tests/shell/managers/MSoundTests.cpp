/*
 * Tests MSound both directly and through the static Sound calls, comparing the sounds that the
 * engine recorded with those expected. ShellFixture supplies the shipped sounds and the saved
 * settings, while the tests with a bare Harness bring their own partial setup. TakeSounds() and
 * TakeErrors() empty what they return, so each check sees only what happened since the one before.
 */
#include "engine/audio/AudioSource.h"
#include "shell/ShellFixture.h"
#include "shell/managers/MData.h"
#include "shell/managers/MSound.h"
#include "shell/managers/Sound.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Vantoru::Pellworth::AppManagers;
using namespace testing;

using Vantoru::Pellworth::Configs::MusicTypes;
using Vantoru::Pellworth::Configs::SoundTypes;

namespace {

// Compares just the end of the clip's path, so the folder and the numbers of a scene do not
// matter, and allows a small difference in volume because it is a float.
MATCHER_P2(Played, clip, volume, "") {
    return arg.clip.ends_with(clip) && std::abs(arg.volume - volume) < 1e-4F;
}

TEST(MSound, TheSoundSettingSwitchesSoundsAndMusicTogether) {
    ShellFixture shell({.preferences = R"({"SoundEnabled": 0})"});
    const auto sound = shell.Get<MSound>();
    ASSERT_TRUE(sound);
    const auto sources = shell.managers->Find("MSound")->GetComponentsInChildren<AudioSource>();
    ASSERT_THAT(sources, SizeIs(2));

    // Requests made while sound is off are dropped, not kept: once it is on, only the two later
    // requests are heard.
    Sound::PlaySound(SoundTypes::UIButtonClick);
    Sound::PlayMusic(MusicTypes::DefaultMusic);
    EXPECT_THAT(shell.engine.TakeSounds(), IsEmpty());
    EXPECT_TRUE(sources[0]->Muted() && sources[1]->Muted());

    // One setting reaches both sources at once, with no frame needed.
    shell.Get<MData>()->SoundEnabled.SetValue(true);
    EXPECT_FALSE(sources[0]->Muted() || sources[1]->Muted());
    Sound::PlaySound(SoundTypes::UIButtonClick);
    Sound::PlayMusic(MusicTypes::DefaultMusic);
    EXPECT_THAT(shell.engine.TakeSounds(), ElementsAre(Played("click", 0.8F), Played("music", 0.4F)));
    EXPECT_TRUE(sound->MusicEnabled.Value());
}

TEST(MSound, MusicAlreadyOnTheSourceStartsOverAsItWas) {
    ShellFixture shell;
    const auto sound = shell.Get<MSound>();
    const auto music = shell.managers->Find("MSound/Music")->GetComponent<AudioSource>();
    sound->PlayMusic(MusicTypes::DefaultMusic);
    // Changes what the first play set up, so that the second play shows whether it applies the
    // configured settings again. It must not: 0.1 stays where the configured volume is 0.4, and
    // the loop stays off.
    music->SetVolume(0.1F);
    music->SetLoop(false);
    // Throws away the record of the first play, so that the check below sees only the second.
    shell.engine.TakeSounds();

    sound->PlayMusic(MusicTypes::DefaultMusic);
    EXPECT_THAT(shell.engine.TakeSounds(), ElementsAre(Played("music", 0.1F)));
    EXPECT_FALSE(music->Loop());
}

TEST(MSound, MissingTypesAndClipsAreReportedAndPlayNothing) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    // Covers two ways to be incomplete: Collision has no entry at all, while LevelFailed and
    // DefaultMusic have entries whose clip is null. Each gets its own message.
    engine.WriteContent("configs/Partial.json", R"({"type": "SoundsConfig",
        "sounds": {"LevelFailed": {"clip": null}}, "music": {"DefaultMusic": {"clip": null}}})");
    // Music and sound share the one AudioSource here, which is enough because nothing may play.
    const auto sound = engine.Spawn(R"({"components": {"MSound": {"_soundsConfig": "configs/Partial.json",
        "_musicSource": ".", "_soundSource": "."}, "AudioSource": {}}})");
    const auto manager = sound->GetComponent<MSound>();

    manager->PlaySound(SoundTypes::Collision);
    manager->PlaySound(SoundTypes::LevelFailed);
    manager->PlayMusic(MusicTypes::DefaultMusic);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(EndsWith("[SoundManager]: Collision sound is missing"),
                                                 EndsWith("[SoundManager]: sound audio clip is missing"),
                                                 EndsWith("[SoundManager]: music audio clip is missing")));
    EXPECT_THAT(engine.TakeSounds(), IsEmpty());
}

TEST(MSound, WithoutItsAssetsItDoesNotRegisterAndRequestsFail) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    engine.Spawn(R"({"components": {"MSound": {}}})");
    // Each missing asset is named before the closing error, so one start shows all that has to be
    // set.
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(EndsWith("[SoundManager]: SoundConfig is not stated"),
                                                 EndsWith("[SoundManager]: MusicSource is not stated"),
                                                 EndsWith("[SoundManager]: SoundSource is not stated"),
                                                 EndsWith("[SoundManager]: Couldn't initialize due to errors")));

    // With no manager registered, the static call logs an error and returns, so callers need not
    // check for one first.
    Sound::PlaySound(SoundTypes::UIButtonClick);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("[MSound]: Action failed. Sound Manager is not initialized yet."));
    EXPECT_THAT(engine.TakeSounds(), IsEmpty());
}

} // namespace
