/*
 * Plays clips of one constant level through SDL's disk driver, which writes the mixed sound to a
 * file, and takes the newest sample of that file as the loudness. Voices add up, so an expected
 * loudness is simply the sum of the volumes at play. The fixture owns the engine, the output path
 * and the source; the tests outside it cover a missing device, silence on standard error and files
 * that can't be loaded.
 */
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/platform/sdl/SdlMixer.h"
#include "support/Harness.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

constexpr std::int16_t Level = 8000;

/// A mono WAV file whose every sample is `Level`, so that the mixed output tells what is playing and how loud.
std::string SteadyWav(int frames) {
    std::string file;
    const auto put = [&](auto... numbers) {
        (file.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    };
    // `put` writes each argument at the width of its type, so a plain 1 would take four bytes
    // where the header has two.
    const std::int16_t one = 1;
    file += "RIFF";
    // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the head of
    // the data chunk, and two for each frame.
    put(36 + 2 * frames);
    file += "WAVEfmt ";
    put(16, one, one, Waveform::FramesPerSecond, 2 * Waveform::FramesPerSecond, std::int16_t{2}, std::int16_t{16});
    file += "data";
    put(2 * frames);
    for (int i = 0; i < frames; ++i) {
        put(Level);
    }
    return file;
}

class Mixing : public Test {
protected:
    // The engine and the source already exist when this body runs, so the tests rely on the audio
    // device being opened later than this.
    Mixing() {
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        engine.WriteContent("short.wav", SteadyWav(Waveform::FramesPerSecond / 10));
        // Outlasts the ten seconds that one wait may take, while the short clip is over after a
        // tenth of a second and is heard steadily only in a loop.
        engine.WriteContent("long.wav", SteadyWav(Waveform::FramesPerSecond * 20));
    }

    /// The device runs on its own thread and in real time.
    AssertionResult ComesToPlayAt(float loudness) const {
        std::int16_t sample = 0;
        for (int attempt = 0; attempt < 2000; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::ifstream file(output, std::ios::binary);
            // Reads the last two bytes. While the file is missing or still empty the stream fails,
            // and the attempt counts as no match.
            file.seekg(-2, std::ios::end).read(reinterpret_cast<char*>(&sample), sizeof sample);
            // A loudness of 0.75 asks for 6000, and 5991 to 6009 pass.
            if (file && std::abs(sample - loudness * Level) < 10) {
                return AssertionSuccess();
            }
        }
        return AssertionFailure() << "the output stays at " << sample;
    }

    // Stands first because the two members below are initialized from it, in the order of
    // declaration.
    Harness engine{{.audioDriver = "disk"}};
    const std::filesystem::path output = engine.DataFolder().Path() / "mixed.raw";
    Handle<AudioSource> source = engine.Add<AudioSource>();
};

TEST_F(Mixing, OneShotsOverlapAndFollowVolumeMuteAndDisabling) {
    const auto clip = Content::Load<AudioClip>("long.wav");
    source->PlayOneShot(clip);
    source->PlayOneShot(clip, 0.5F);
    // The shots overlap instead of replacing each other: 8000 + 4000 = 12000.
    EXPECT_TRUE(ComesToPlayAt(1.5F));

    // Muting must not stop the shots. They are not started again, yet come back at the volume set
    // meanwhile: 0.5 * (1 + 0.5) = 0.75.
    source->SetMuted(true);
    source->SetVolume(0.5F);
    EXPECT_TRUE(ComesToPlayAt(0));
    source->SetMuted(false);
    EXPECT_TRUE(ComesToPlayAt(0.75F));
    source->SetEnabled(false);
    EXPECT_TRUE(ComesToPlayAt(0));
}

TEST_F(Mixing, ALoopPausesResumesAndOutlastsAFloodOfOneShots) {
    const auto clip = Content::Load<AudioClip>("short.wav");
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    // Playing again must not add a second voice, or the output would come to 2.
    source->Play();
    EXPECT_TRUE(ComesToPlayAt(1));

    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(ComesToPlayAt(0));
    source->Resume();

    // Asks for twice as many voices as there are channels. The shots soon end, so a loudness of
    // exactly 1 means that the loop kept its channel.
    for (int i = 0; i < 2 * SdlMixer::ChannelCount; ++i) {
        source->PlayOneShot(clip, 1.0F / 32);
    }
    EXPECT_TRUE(ComesToPlayAt(1));
    EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioSource, WithoutASoundDeviceIsSilentAndReportsNothing) {
    Harness engine({.audioDriver = "none"});
    const auto source =
        engine.Spawn(R"({"components": {"AudioSource": {"clip": "sounds/click.wav"}}})")->GetComponent<AudioSource>();
    source->Play();
    source->PlayOneShot(source->Clip());
    source->SetMuted(true);
    source->Pause();
    source->Resume();

    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(engine.Console(), IsEmpty());
}

/// What the process writes to its standard error, at the level of the file descriptor, while it lives: what the C
/// libraries under SDL print as well as what goes through `stderr`.
class StandardErrorCapture {
public:
    explicit StandardErrorCapture(std::filesystem::path path) : _path(std::move(path)), _saved(dup(STDERR_FILENO)) {
        // Text buffered earlier belongs to the old target and would otherwise end up in the file.
        std::fflush(stderr);
        const int file = open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
    ~StandardErrorCapture() { Release(); }

    // Puts the old standard error back and returns what was written. The destructor calls it again
    // after an explicit call; `_saved` is then -1 and nothing is restored twice.
    std::string Release() {
        if (_saved >= 0) {
            std::fflush(stderr);
            dup2(_saved, STDERR_FILENO);
            close(_saved);
            _saved = -1;
        }
        std::ifstream file(_path);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path _path;
    // A duplicate of the original descriptor, or -1 once it has been put back.
    int _saved;
};

TEST(SdlMixer, LeftToChooseItsOwnDriverItPlaysOrStaysSilentWithoutAWord) {
    const Harness engine;
    unsetenv("SDL_AUDIODRIVER");
    StandardErrorCapture capture(engine.DataFolder().Path() / "stderr.txt");
    {
        // The block ends the voice and then the mixer before the capture is read, so what closing
        // the device prints counts as well.
        SdlMixer mixer;
        const auto quiet =
            std::make_shared<Waveform>(Waveform{.name = "quiet", .samples = std::vector<std::int16_t>(64)});
        const std::unique_ptr<Voice> voice = mixer.Play(quiet, 1, false);
    }
    EXPECT_THAT(capture.Release(), IsEmpty());
}

TEST(AudioClip, AMissingOrDamagedFileIsAnErrorThatNamesIt) {
    const Harness engine;
    engine.WriteContent("noise.wav", "not a sound");
    engine.WriteContent("blank.wav", "");
    // A well-formed header with no samples behind it is refused too.
    engine.WriteContent("empty.wav", SteadyWav(0));
    for (const char* path : {"missing.wav", "noise.wav", "blank.wav", "empty.wav"}) {
        EXPECT_THAT([&] { Content::Load<AudioClip>(path); }, ThrowsMessage<ContentError>(HasSubstr(path)));
    }
}

} // namespace
