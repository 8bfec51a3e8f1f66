/*
 * Checks when MConfig registers itself and what the shipped configuration gives through it. The
 * first test spawns the manager with different sets of fields and compares the exact errors with
 * whether it can be resolved. The second takes the manager from ShellFixture and reads a few
 * values from its assets.
 */
#include "shell/ShellFixture.h"
#include "shell/configs/CoreConfig.h"
#include "shell/configs/UpgradesConfig.h"
#include "shell/managers/MConfig.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common::ManagersCore;
using namespace Testing;
using namespace Vantoru::Pellworth::AppManagers;
using namespace testing;

namespace {

struct MissingCase {
    // The inside of the MConfig component's JSON object, without the braces.
    const char* fields;
    // The messages without their common prefix, in the order they are logged. An empty list means
    // that the manager must register.
    std::vector<std::string> errors;
};

// Every missing field is reported before the closing error, not just the first. A page list that
// is empty counts as stated; one left out does not.
TEST(MConfig, RegistersOnlyWithEveryAssetStated) {
    const MissingCase cases[] = {
        {R"("_devConfig": "configs/DevConfig.json", "_levelsConfig": "configs/LevelsConfig.json",
            "_collectionPages": [])",
         {"CoreConfig is not stated", "UpgradesConfig is not stated", "Couldn't initialize due to errors"}},
        {R"("_devConfig": "configs/DevConfig.json", "_coreConfig": "configs/CoreConfig.json",
            "_levelsConfig": "configs/LevelsConfig.json", "_upgradesConfig": "configs/UpgradesConfig.json")",
         {"CollectionPages is not stated", "Couldn't initialize due to errors"}},
        {R"("_devConfig": "configs/DevConfig.json", "_coreConfig": "configs/CoreConfig.json",
            "_levelsConfig": "configs/LevelsConfig.json", "_upgradesConfig": "configs/UpgradesConfig.json",
            "_collectionPages": [])",
         {}},
    };
    for (const auto& [fields, errors] : cases) {
        Harness engine({.registerTypes = Game::RegisterTypes});
        engine.Spawn(fmt::format(R"({{"components": {{"MConfig": {{{}}}}}}})", fields));

        std::vector<Matcher<std::string>> expected;
        for (const std::string& error : errors) {
            expected.push_back(EndsWith("[MConfig]:</b> " + error));
        }
        EXPECT_THAT(engine.TakeErrors(), ElementsAreArray(expected)) << fields;
        EXPECT_EQ(static_cast<bool>(Managers::Resolve<MConfig>()), errors.empty()) << fields;
    }
}

TEST(MConfig, HandsOutTheGamesConfiguration) {
    ShellFixture shell;
    const auto config = shell.Get<MConfig>();
    ASSERT_TRUE(config);

    EXPECT_EQ(config->Core()->RoundTime(), 60);
    EXPECT_THAT(config->Core()->BotSetups(), SizeIs(5));
    EXPECT_THAT(config->CollectionPages(), SizeIs(2));
    // The second upgrade starts at 5 and gains 0.5 a level.
    EXPECT_FLOAT_EQ(config->Upgrades()->GetUpgradedItemValue(1, 3), 6.5F);
    // Upgrades are counted from 0 and there are two, so index 2 is the first past the end and
    // throws instead of giving a value.
    EXPECT_THROW(config->Upgrades()->GetUpgradedItemValue(2, 0), std::out_of_range);
}

} // namespace
