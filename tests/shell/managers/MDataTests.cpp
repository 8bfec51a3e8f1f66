/*
 * Follows the player's data between MData and the stored preferences: first run, restart, damaged
 * or outdated saves, a missing configuration and the numeric limits. Most tests seed the
 * preferences through ShellFixture, change or read values on MData, then look at what was stored.
 * The upgrade and skin lists are kept as JSON text in a single string each, and their lengths come
 * from the configuration. MData therefore needs MConfig to fill them, while its plain values do
 * not wait for it.
 */
#include "engine/core/Lifetime.h"
#include "engine/platform/Preferences.h"
#include "shell/ShellFixture.h"
#include "shell/managers/MData.h"

#include <gmock/gmock.h>

#include <limits>

using namespace Engine;
using namespace Testing;
using namespace Vantoru::Pellworth::AppManagers;
using namespace testing;

namespace {

constexpr int Largest = std::numeric_limits<int>::max();

TEST(MData, AFirstRunStartsFromTheDefaultsAndWritesEveryKey) {
    ShellFixture shell;
    const auto data = shell.Get<MData>();
    ASSERT_TRUE(data);

    EXPECT_TRUE(data->SoundEnabled.Value());
    EXPECT_TRUE(data->VibrationEnabled.Value());
    EXPECT_EQ(data->Level.Value(), 0);
    EXPECT_EQ(data->Money.Value(), 0);
    EXPECT_EQ(data->SelectedSkinId.Value(), 0);
    // Both flags are stored as integers, with 1 for on.
    const std::pair<const char*, int> stored[] = {
        {"SoundEnabled", 1}, {"VibrationEnabled", 1}, {"Level", 0},      {"Money", 0},       {"TutorialCompleted", 0},
        {"GamesPlayed", 0},  {"RoundsPlayed", 0},     {"WinsInARow", 0}, {"LosesInARow", 0}, {"SelectedSkinId", 0},
    };
    for (const auto& [key, value] : stored) {
        EXPECT_EQ(Preferences::Current().GetInt(key), value) << key;
    }
    EXPECT_EQ(Preferences::Current().GetString("UpgradeLevels"), "[0,0]");
    // A first run has one entry for each of the 18 skins, and only skin 0 is owned.
    EXPECT_THAT(data->SkinItemsData.Items(), SizeIs(18));
    EXPECT_TRUE(data->SkinItemsData[0].IsUnlocked);
    EXPECT_FALSE(data->SkinItemsData[1].IsUnlocked);
}

TEST(MData, ProgressUpgradesAndSkinsSurviveARestart) {
    ShellFixture shell;
    auto data = shell.Get<MData>();
    data->IncreaseLevel();
    data->AddMoney(250);
    data->SoundEnabled.SetValue(false);
    data->UpgradeLevels.Set(1, 3);
    data->SkinItemsData.Set(5, {.IsUnlocked = true});

    shell.Restart();
    // The manager is looked up again, because the handle from before the restart belongs to the
    // earlier run.
    data = shell.Get<MData>();
    EXPECT_EQ(data->Level.Value(), 1);
    EXPECT_EQ(data->Money.Value(), 250);
    EXPECT_FALSE(data->SoundEnabled.Value());
    EXPECT_THAT(data->UpgradeLevels.Items(), ElementsAre(0, 3));
    EXPECT_TRUE(data->SkinItemsData[5].IsUnlocked);
    // Reads the preferences file itself, which shows that the change reached the disk and not just
    // the values in memory.
    EXPECT_THAT(shell.engine.DataFolder().Read("preferences.json"), HasSubstr(R"("UpgradeLevels": "[0,3]")"));
}

TEST(MData, ANegativeSavedLevelIsReadAsTheFirst) {
    ShellFixture shell({.preferences = R"({"Level": -3})"});

    EXPECT_EQ(shell.Get<MData>()->Level.Value(), 0);
    // The corrected level is also written back, so the negative one does not return on the next
    // start.
    EXPECT_EQ(Preferences::Current().GetInt("Level"), 0);
    EXPECT_THAT(shell.engine.TakeLog(), Contains(HasSubstr("The saved level -3 is negative and is read as 0")));
}

TEST(MData, SavedListsAreFittedToTheConfigurationAndBrokenOnesStartAnew) {
    struct Case {
        const char* preferences;
        std::vector<int> upgrades;
        /// Of the first three skins.
        std::vector<bool> unlocked;
        std::vector<std::string> errors;
    };
    // With two upgrades configured, [4, -1, 7] becomes 4 and 0: the negative level is read as 0
    // and the third entry is dropped. In the second case [5] is filled up with a 0. Only text that
    // cannot be parsed is reported as an error; fitting a list is silent.
    const Case cases[] = {
        {R"({"UpgradeLevels": "[4, -1, 7]", "SkinItemsData": "[1, 2"})",
         {4, 0},
         {true, false, false},
         {"The saved skins are unreadable and start anew"}},
        // The first skin is the player's whatever the save says; skins added since are locked.
        {R"({"UpgradeLevels": "[5]", "SkinItemsData": "[{\"IsUnlocked\": false}, {\"IsUnlocked\": true}]"})",
         {5, 0},
         {true, true, false},
         {}},
    };
    for (const auto& [preferences, upgrades, unlocked, errors] : cases) {
        ShellFixture shell({.preferences = preferences});
        const auto data = shell.Get<MData>();

        EXPECT_THAT(data->UpgradeLevels.Items(), ElementsAreArray(upgrades)) << preferences;
        ASSERT_THAT(data->SkinItemsData.Items(), SizeIs(18)) << preferences;
        for (std::size_t id = 0; id < unlocked.size(); ++id) {
            EXPECT_EQ(data->SkinItemsData[static_cast<int>(id)].IsUnlocked, unlocked[id]) << preferences << ", " << id;
        }
        std::vector<Matcher<std::string>> expected;
        for (const std::string& error : errors) {
            expected.push_back(HasSubstr(error));
        }
        EXPECT_THAT(shell.engine.TakeErrors(), ElementsAreArray(expected)) << preferences;
    }
}

TEST(MData, WithoutAConfigurationRegistersAfterTheWaitAndKeepsTheSavedSkinsAndUpgrades) {
    // The MConfig spawned below lacks most of its assets and does not register, so MData has no
    // lengths to fit its lists to.
    Harness engine({.registerTypes = Game::RegisterTypes,
                    .preferences = R"({"UpgradeLevels": "[3,1]", "SkinItemsData": "[{\"IsUnlocked\": true}]"})"});
    engine.Spawn(R"({"components": {"MConfig": {"_collectionPages": []}}})");
    engine.Spawn(R"({"components": {"MData": {}}})");
    EXPECT_THAT(engine.TakeErrors(), Contains(HasSubstr("Couldn't initialize due to errors")));
    EXPECT_FALSE(Tarnwick::Common::ManagersCore::Managers::Resolve<MData>()) << "not before its lists are filled";
    EXPECT_EQ(Preferences::Current().GetInt("Level"), 0) << "its values are bound at once";

    // Long enough to outlast the wait for the configuration. MData then registers anyway and logs
    // the failure with its stack trace.
    engine.Seconds(31);
    const auto data = Tarnwick::Common::ManagersCore::Managers::Resolve<MData>();
    ASSERT_TRUE(data);
    EXPECT_THAT(engine.TakeErrors(),
                Contains(AllOf(StartsWith("StackTrace: "), HasSubstr("MData::ManagerInitialization"))));
    // The list in memory stays empty, but it must not be saved over the stored text, or the player
    // would lose skins and upgrades because of a failed start.
    EXPECT_THAT(data->SkinItemsData.Items(), IsEmpty());
    EXPECT_EQ(Preferences::Current().GetString("UpgradeLevels"), "[3,1]");
    EXPECT_EQ(Preferences::Current().GetString("SkinItemsData"), R"([{"IsUnlocked": true}])");
}

TEST(MData, LevelAndMoneyStopAtTheirLimits) {
    ShellFixture shell({.preferences = fmt::format(R"({{"Level": {0}, "Money": {0}}})", Largest - 1)});
    const auto data = shell.Get<MData>();

    // Level starts one below the largest int: the first call reaches it and the second must stay
    // there instead of overflowing.
    data->IncreaseLevel();
    data->IncreaseLevel();
    data->AddMoney(Largest);
    EXPECT_EQ(data->Level.Value(), Largest);
    EXPECT_EQ(data->Money.Value(), Largest);

    // The largest int plus the smallest is -1, which is raised to 0, so money never goes below
    // zero here.
    data->AddMoney(std::numeric_limits<int>::min());
    EXPECT_EQ(data->Money.Value(), 0);
}

} // namespace
