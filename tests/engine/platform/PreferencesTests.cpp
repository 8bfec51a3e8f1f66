/*
 * Runs the preferences store against real files and compares what the getters return with what
 * lies on disk. Four tests go through a harness, which fills the data folder, advances frames and
 * collects errors. The last bypasses it with stores on a file of its own, because it needs a
 * writer it can fork and kill.
 */
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

TEST(Preferences, ChangesAreSavedAtTheEndOfTheFrameAndAtQuit) {
    Harness engine;
    Preferences::Current().SetInt("Level", 3);
    Preferences::Current().SetFloat("Volume", 1);
    EXPECT_EQ(engine.DataFolder().Read("preferences.json"), "");
    engine.Frame();
    EXPECT_THAT(engine.DataFolder().Read("preferences.json"), HasSubstr(R"("Level": 3)"));

    // No Frame() follows, so this value survives the restart through the save made when quitting.
    Preferences::Current().SetString("Name", "Ёж");
    engine.Restart();

    EXPECT_EQ(Preferences::Current().GetInt("Level"), 3);
    EXPECT_EQ(Preferences::Current().GetFloat("Volume"), 1.0F);
    EXPECT_EQ(Preferences::Current().GetString("Name"), "Ёж");
}

TEST(Preferences, AWrongValueReadsAsAbsentAndCostsNoOther) {
    // 4000000000 exceeds the int maximum of 2147483647 and 1.5 has a fraction, so neither may be
    // rounded or cut to fit. "Good" comes last to show that the bad entries do not spoil the rest.
    const Harness engine({.preferences = R"({"Text": "7", "Huge": 4000000000, "Half": 1.5, "List": [1], "Good": -2})"});

    for (const char* key : {"Text", "Huge", "Half", "List"}) {
        EXPECT_EQ(Preferences::Current().GetInt(key), std::nullopt) << key;
    }
    EXPECT_EQ(Preferences::Current().GetInt("Good"), -2);
}

TEST(Preferences, AnUnreadableFileIsKeptAside) {
    // Empty, cut short, valid JSON whose root is no object, and bytes that are not UTF-8.
    for (const char* damaged : {"", R"({"Level": 3)", "[1]", "\xFF\xFE"}) {
        Harness engine({.preferences = damaged});
        engine.Frames(2);

        EXPECT_FALSE(Preferences::Current().HasKey("Level"));
        EXPECT_TRUE(std::filesystem::exists(engine.DataFolder().Path() / "preferences.json.damaged"));
        EXPECT_EQ(engine.DataFolder().Read("preferences.json.damaged"), damaged);
        EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("preferences.json.damaged")));
    }
}

TEST(Preferences, AFailedSaveKeepsTheOldFileIsReportedOnceAndIsTriedAgain) {
    Harness engine({.preferences = R"({"Level": 1})"});
    const std::filesystem::path obstacle = engine.DataFolder().Path() / "preferences.json.new";
    // A directory under this name keeps the save from creating its new file there.
    std::filesystem::create_directory(obstacle);

    Preferences::Current().SetInt("Level", 2);
    // Long enough for repeated attempts, which together may leave a single error.
    engine.Seconds(20);
    EXPECT_EQ(engine.DataFolder().Read("preferences.json"), R"({"Level": 1})");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(StartsWith("Cannot save the preferences")));

    std::filesystem::remove(obstacle);
    // Nothing is set again: the unsaved change must still be pending, and a retry must come within
    // six seconds.
    engine.Seconds(6);
    EXPECT_THAT(engine.DataFolder().Read("preferences.json"), HasSubstr(R"("Level": 2)"));
}

// "A" and "Z" enclose 100,000 bytes of padding, so a half-written state would lack one or show two
// different generations.
void SaveGeneration(Preferences& preferences, int generation) {
    preferences.SetInt("A", generation);
    preferences.SetString("Padding", std::string(100'000, static_cast<char>('a' + generation % 26)));
    preferences.SetInt("Z", generation);
    preferences.Save();
}

TEST(Preferences, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewState) {
    const Harness engine;
    const std::filesystem::path file = engine.DataFolder().Path() / "killed.json";
    Preferences writer(file);
    SaveGeneration(writer, 0);
    RandomSource random;

    for (int attempt = 0; attempt < 40; ++attempt) {
        std::array<int, 2> saved{};
        ASSERT_EQ(pipe(saved.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Runs in the child alone, where fork() returned 0, and has no end but the kill.
        for (int generation = 1; child == 0; ++generation) {
            SaveGeneration(writer, generation);
            // Signals the first finished save. Later passes call close(-1), which merely fails.
            close(std::exchange(saved[1], -1));
        }
        // While the parent held this end open, the read below would never reach end of file.
        close(saved[1]);
        char endOfFirstSave = 0;
        ASSERT_EQ(read(saved[0], &endOfFirstSave, 1), 0);
        close(saved[0]);
        usleep(static_cast<useconds_t>(random.Range(0, 10'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Preferences survivor(file);
        // An empty optional is not >= 1, so this also rules out two missing keys comparing equal
        // below.
        ASSERT_GE(survivor.GetInt("A"), 1);
        ASSERT_EQ(survivor.GetInt("A"), survivor.GetInt("Z"));
    }
}

} // namespace
