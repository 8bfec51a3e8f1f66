/*
 * Drives MColorSchemes through level loads and round results and checks which scheme each change
 * rule picks and what that does to materials. The fixture runs the gameplay round, and each test
 * calls Start() with its own configuration before it reads Current(). Loads and wins are the two
 * inputs: a load is when a scheme changes, while wins only count towards one rule. The last test
 * starts a manager with no configuration at all.
 */
#include "engine/content/Content.h"
#include "engine/render/materials/Material.h"
#include "gameplay/GameplayFixture.h"
#include "shell/managers/MColorSchemes.h"

#include <gmock/gmock.h>

#include <set>

using namespace Engine;
using namespace Testing;
using namespace testing;
using namespace Vantoru::Pellworth;
using AppManagers::MColorSchemes;
using Configs::ColorSchemes;

namespace {

/// The gameplay round with a scheme manager on a configuration that the test writes.
class ColorSchemesRules : public Test {
protected:
    // Writes the configuration before spawning the manager, which refers to it by path. The two
    // frames let the manager come up, so that Current() can find it afterwards.
    Handle<MColorSchemes> Start(std::string_view config) {
        game.engine.WriteContent("configs/Schemes.json", config);
        const auto manager =
            game.engine.Spawn(R"({"components": {"MColorSchemes": {"_schemesConfig": "configs/Schemes.json"}}})")
                ->GetComponent<MColorSchemes>();
        game.engine.Frames(2);
        return manager;
    }

    ColorSchemes Current() const { return game.Get<MColorSchemes>()->CurrentColorScheme().Value(); }

    GameplayFixture game;
};

TEST_F(ColorSchemesRules, LevelProgressionGivesEachSchemeIntervalLevelsInTurn) {
    Start(R"({"type": "ColorSchemesConfig", "changeLogic": "ChangeWithLevelProgression", "interval": 2})");
    const std::vector<ColorSchemes> expected{
        ColorSchemes::ColorScheme1, ColorSchemes::ColorScheme1, ColorSchemes::ColorScheme2, ColorSchemes::ColorScheme2,
        ColorSchemes::ColorScheme3, ColorSchemes::ColorScheme3, ColorSchemes::ColorScheme1, ColorSchemes::ColorScheme1};
    // With interval 2 and three schemes the pick is level / 2 modulo 3: level 5 gives 2, the third
    // scheme, and level 6 gives 3 modulo 3 = 0, the first again.
    for (int level = 0; level < static_cast<int>(expected.size()); ++level) {
        game.Load(level);
        EXPECT_EQ(Current(), expected[level]) << "at level " << level;
    }
    EXPECT_EQ(MColorSchemes::ProgressionScheme(7, 0), ColorSchemes::ColorScheme1);
}

TEST_F(ColorSchemesRules, RandomEveryLevelNeverRepeatsTheSchemeOfThePreviousLevel) {
    Start(R"({"type": "ColorSchemesConfig", "changeLogic": "RandomEveryLevel"})");
    std::set<ColorSchemes> seen{Current()};
    // Each load must leave the current scheme for one of the other two. Thirty loads are enough
    // that missing one of the three is practically impossible if both are equally likely.
    for (int load = 0; load < 30; ++load) {
        const ColorSchemes before = Current();
        game.Get<AppManagers::MWorld>()->LevelReloading.Execute();
        EXPECT_NE(Current(), before);
        seen.insert(Current());
    }
    EXPECT_EQ(seen.size(), 3U);
}

TEST_F(ColorSchemesRules, EveryXCompletedLevelsChangesOnTheLoadAfterTheXthWinAndIgnoresLosses) {
    Start(R"({"type": "ColorSchemesConfig", "changeLogic": "RandomEveryXCompletedLevels", "interval": 3})");
    auto& world = *game.Get<AppManagers::MWorld>();
    // Finishes a round and then reloads, in that order, because the result has to be counted
    // before the load that may act on it.
    const auto finish = [&](bool victory) {
        game.Game().OnRoundFinished.Execute(victory);
        world.LevelReloading.Execute();
    };
    // Losses sit between the wins to show that they neither add to the count nor reset it. The
    // second pass shows that the count starts again after a change.
    for (int round = 0; round < 2; ++round) {
        const ColorSchemes first = Current();
        finish(true);
        finish(false);
        finish(true);
        finish(false);
        EXPECT_EQ(Current(), first) << "after two wins of round " << round;
        // The third win is sent without finish(), so that the scheme can be checked between the
        // win and the load.
        game.Game().OnRoundFinished.Execute(true);
        EXPECT_EQ(Current(), first) << "before the load of round " << round;
        world.LevelReloading.Execute();
        EXPECT_NE(Current(), first) << "after the third win of round " << round;
    }
}

TEST_F(ColorSchemesRules, AForcedSchemeStaysWhateverTheRule) {
    Start(R"({"type": "ColorSchemesConfig", "forceSpecificScheme": true, "forcedScheme": "ColorScheme3",
              "changeLogic": "ChangeWithLevelProgression"})");
    // Progression would walk through the schemes over these levels, and the wins would feed a win
    // count; neither may move the forced scheme.
    for (int level = 0; level < 4; ++level) {
        game.Load(level);
        game.Game().OnRoundFinished.Execute(true);
        EXPECT_EQ(Current(), ColorSchemes::ColorScheme3);
    }
}

TEST_F(ColorSchemesRules, MaterialsGetBackTheirColoursWhenTheSchemeHasNoEntryAndWhenTheManagerIsDisabled) {
    game.engine.WriteContent("materials/Ground.json",
                             R"({"type": "Material", "shader": "shaders/Unlit.json", "color": "#102030"})");
    game.engine.WriteContent("configs/Red.json", R"({"type": "ColorScheme",
        "ColoredMaterialsList": ["materials/Ground.json"],
        "SchemeColors": [{"targetMaterial": "materials/Ground.json", "schemeColor": "#FF0000"}]})");
    // Loaded before the manager starts, so that the original colour is read before a scheme can
    // change it. The manager recolours this same material object, which is why the handle sees
    // each change.
    const auto ground = Content::Load<Material>("materials/Ground.json");
    const Color original = ground->GetColor();
    const auto manager = Start(R"({"type": "ColorSchemesConfig", "changeLogic": "ChangeWithLevelProgression",
        "materialsSchemes": {"ColorScheme2": "configs/Red.json"}})");
    EXPECT_EQ(ground->GetColor(), original);

    // No interval is given and each level takes the next scheme. Level 1 gets ColorScheme2, the
    // only one with an entry; levels 0 and 2 get schemes without one and show the original colour.
    game.Load(1);
    EXPECT_EQ(ground->GetColor(), (Color{1, 0, 0, 1}));
    game.Load(2);
    EXPECT_EQ(ground->GetColor(), original);

    // Goes back to the red scheme first, since disabling the manager proves nothing while the
    // original colour is showing.
    game.Load(1);
    manager->SetEnabled(false);
    EXPECT_EQ(ground->GetColor(), original);
}

TEST(ColorSchemesManager, WithoutItsConfigurationItDoesNotRegister) {
    GameplayFixture game;
    game.engine.Spawn(R"({"components": {"MColorSchemes": {}}})");
    game.engine.Frames(2);
    EXPECT_THAT(game.engine.TakeErrors(),
                ElementsAre(EndsWith("[ColorSchemesManager]: color schemes config is not stated")));
    EXPECT_FALSE(game.Get<MColorSchemes>());
}

} // namespace
