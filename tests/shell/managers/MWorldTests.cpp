/*
 * Checks which level MWorld gives for an index and how it swaps one level for another. The
 * selection tests generate ten levels plus a config holding the rule and interval, then compare
 * level names. The loading tests run on the shell fixture and follow events, handles and tasks
 * across the end of a frame. Expected errors must be taken from the harness, which fails the test
 * for those left when it is destroyed.
 */
#include "gameplay/components/LevelData.h"
#include "shell/ShellFixture.h"
#include "shell/configs/LevelsConfig.h"
#include "shell/managers/MData.h"
#include "shell/managers/MWorld.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Vantoru::Pellworth::AppManagers;
using namespace Vantoru::Pellworth::DataContainers;
using namespace testing;

namespace {

/// An MWorld over ten levels named "Level0" to "Level9", picked past the end by `rule` over `interval`.
class TenLevels {
public:
    // All files are written before the managers are instantiated, so the config is in place
    // whenever they read it. The harness searches the test's own files first, so this
    // LevelsConfig.json hides one at the same path in the fixtures or the game.
    TenLevels(std::string_view rule, int from, int to) {
        std::string levels;
        for (int i = 0; i < 10; ++i) {
            engine.WriteContent(fmt::format("levels/Level{}.json", i), R"({"components": {"LevelData": {}}})");
            levels += fmt::format(R"({}"levels/Level{}.json")", i == 0 ? "" : ", ", i);
        }
        // This text goes through fmt, so literal braces are doubled; the level JSON above is
        // written as it stands and has single ones.
        engine.WriteContent("configs/LevelsConfig.json",
                            fmt::format(R"({{"type": "LevelsConfig", "whenAllLevelsCompletedChoose": "{}",
                                           "interval": {{"x": {}, "y": {}}}, "levels": [{}]}})",
                                        rule, from, to, levels));
        Instantiate(Content::LoadTemplate("shell/Managers.json"));
        world = Tarnwick::Common::ManagersCore::Managers::Resolve<MWorld>();
    }

    std::string Pick(int index) const { return world->GetLevel(index)->Owner().Name(); }

    // Declared before `world`, so the engine is running when the constructor body writes content,
    // and it outlives the handle on destruction.
    Harness engine{{.registerTypes = Game::RegisterTypes}};
    Handle<MWorld> world;
};

TEST(MWorld, LevelsPastTheLastFollowTheRule) {
    struct Case {
        const char* rule;
        int from, to;
        std::vector<std::pair<int, const char*>> picks;
    };
    // Indices below 10 ignore the rule. Past the end, LoopInterval counts from the interval's
    // start, both ends included: for 5 to 9, index 14 gives 5 + (14 - 10) % 5 = 9 and index 15 is
    // back at 5. LoopAll wraps over the whole list, 23 % 10 = 3. The interval 12 to 40 lies
    // outside the list, and both picks land on the last level.
    const Case cases[] = {
        {"LoopInterval", 5, 9, {{3, "Level3"}, {10, "Level5"}, {11, "Level6"}, {14, "Level9"}, {15, "Level5"}}},
        {"LoopAll", 0, 0, {{9, "Level9"}, {23, "Level3"}, {2'000'000'009, "Level9"}}},
        {"RandomFromInterval", 2, 2, {{10, "Level2"}, {57, "Level2"}}},
        {"LoopInterval", 12, 40, {{10, "Level9"}, {11, "Level9"}}},
        // An interval whose length does not divide the list's: the loop starts at its first level all the same.
        {"LoopInterval", 3, 9, {{10, "Level3"}, {16, "Level9"}, {17, "Level3"}}},
    };
    for (const Case& test : cases) {
        // Each case gets an engine of its own, and an error left over from it is reported at the
        // end of its iteration.
        TenLevels levels(test.rule, test.from, test.to);
        for (const auto& [index, name] : test.picks) {
            EXPECT_EQ(levels.Pick(index), name) << test.rule << " " << index;
        }
    }
}

TEST(MWorld, RandomLevelsComeFromTheWholeListOrTheWholeInterval) {
    struct Case {
        const char* rule;
        int from, to;
        std::set<std::string> picks;
    };
    const Case cases[] = {
        {"RandomFromAll",
         0,
         0,
         {"Level0", "Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7", "Level8", "Level9"}},
        {"RandomFromInterval", 3, 4, {"Level3", "Level4"}},
    };
    for (const Case& test : cases) {
        TenLevels levels(test.rule, test.from, test.to);
        std::set<std::string> picked;
        // Indices 10 to 209 all lie past the list, so each pick is random. Comparing whole sets
        // catches a level that should not come up as well as one that never does; with even odds,
        // 200 draws miss one of ten levels about 7 times in a billion.
        for (int i = 0; i < 200; ++i) {
            picked.insert(levels.Pick(10 + i));
        }
        EXPECT_EQ(picked, test.picks) << test.rule;
    }
}

TEST(MWorld, ANegativeIndexIsAnError) {
    TenLevels levels("LoopAll", 0, 0);

    EXPECT_THROW(levels.world->GetLevel(-1), std::out_of_range);
    // The index is both logged and thrown. Taking the log entry here also keeps the harness from
    // failing the test over it.
    EXPECT_THAT(levels.engine.TakeErrors(), ElementsAre("<b>[MWorld]:</b> [MWorld] Level index is less than 0!"));
}

// Needs no managers: loading the config is enough to raise the error. Equal ends are valid, as the
// 2 to 2 interval above shows.
TEST(MWorld, AnIntervalThatEndsBeforeItStartsIsAContentError) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    engine.WriteContent("levels/Only.json", R"({"components": {"LevelData": {}}})");
    engine.WriteContent("configs/Bad.json", R"({"type": "LevelsConfig", "whenAllLevelsCompletedChoose": "LoopInterval",
                                               "interval": {"x": 1, "y": 0}, "levels": ["levels/Only.json",
                                               "levels/Only.json"]})");

    EXPECT_THAT([] { Content::Load<Vantoru::Pellworth::Configs::LevelsConfig>("configs/Bad.json"); },
                ThrowsMessage<ContentError>(HasSubstr("interval: ends at 0 before it starts at 1")));
}

TEST(MWorld, LoadingReplacesTheLevelWithinTheFrameAndTheOldOneGoesAtItsEnd) {
    ShellFixture shell;
    const auto world = shell.Get<MWorld>();
    ASSERT_TRUE(world);
    std::vector<std::string> events;
    // Declared after `events` and the shell, so the subscriptions end first and no callback can
    // write to a destroyed vector.
    CompositeDisposable subscriptions;
    world->LevelReloading.Subscribe([&] { events.push_back("reloading"); }).AddTo(subscriptions);
    world->CurrentLevel.Subscribe([&](Handle<LevelData> level) { events.push_back(level ? "level" : "none"); })
        .AddTo(subscriptions);
    world->LevelLoaded.Subscribe([&](bool loaded) { events.push_back(loaded ? "loaded" : "unloaded"); })
        .AddTo(subscriptions);

    EXPECT_TRUE(world->LoadLevel().IsDone());
    const Handle<LevelData> first = world->CurrentLevel.Value();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Owner().Name(), "Level1");
    EXPECT_TRUE(first->Plane());
    shell.engine.Frame();

    const Task<> settled = world->LoadLevel();
    EXPECT_TRUE(settled.IsDone());
    // The load itself is done at once, while this task waits for the old level to go, which takes
    // until the end of the frame.
    const Task<> replaced = world->LevelSettled();
    EXPECT_TRUE(first) << "the old level stays for the rest of the frame";
    EXPECT_FALSE(replaced.IsDone());
    shell.engine.Frame();
    // The handle turns false once its object is destroyed, so `first` serves as the test of the
    // old level's life.
    EXPECT_FALSE(first);
    EXPECT_TRUE(replaced.IsDone());
    EXPECT_NE(world->CurrentLevel.Value(), first);
    // Subscribing reports the current values, hence "none" and "unloaded" up front. The first load
    // adds three events; the second starts with a further "unloaded", because a level was loaded
    // by then. The level goes straight from old to new, with no "none" between.
    EXPECT_THAT(events, ElementsAre("none", "unloaded", "reloading", "level", "loaded", "unloaded", "reloading",
                                    "level", "loaded"));
}

TEST(MWorld, ANegativeLevelSetInPlayLoadsNothing) {
    ShellFixture shell;
    const auto world = shell.Get<MWorld>();
    // A good level is loaded first, so that the empty state checked below is the result of the
    // failed load and not the initial one.
    world->LoadLevel();
    shell.Get<MData>()->Level.SetValue(-1);

    world->LoadLevel();
    shell.engine.Frame();
    EXPECT_FALSE(world->CurrentLevel.Value());
    EXPECT_FALSE(world->LevelLoaded.Value());
    // The failing call does not throw into the test. It leaves two log entries in this order, the
    // second for an error that nobody handled.
    EXPECT_THAT(shell.engine.TakeErrors(), ElementsAre(EndsWith("Level index is less than 0!"),
                                                       HasSubstr("Unhandled error: Level index -1 is less than 0")));
}

} // namespace
