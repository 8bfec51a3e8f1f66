/*
 * Checks that heavy scenery is on at High and Ultra and off at Low and Medium. Scenery spawns a
 * root carrying the rule, with two objects and a component for it to switch, and Shown reads their
 * three states together. The rule first acts in its first frame and after that within SetQuality
 * itself, so the tests run a frame before they change the level.
 */
#include "GraphicsFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lifetime.h"
#include "shell/graphics/QualityDependent.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Vantoru::GameGraphics;
using namespace testing;

namespace {

struct Scenery {
    // The script text is spliced in after the object list, so it must start with a comma; an empty
    // one leaves the field out.
    explicit Scenery(GraphicsFixture& graphics, std::string_view script = R"(, "_heavyScript": "Music:AudioSource")")
        : root(graphics.engine.Spawn(fmt::format(R"({{"components": {{"QualityDependent": {{
            "_heavyObjects": ["Trees", "Clouds"] {} }}}},
            "children": [{{"name": "Trees"}}, {{"name": "Clouds"}}, {{"name": "Music", "components": {{"AudioSource": {{}}}}}}]}})",
                                                 script))) {}

    /// Trees, clouds and the script, each on or off.
    std::array<bool, 3> Shown() const {
        // Objects are judged by their active state, but the script by the enabled flag of its
        // component.
        return {root->Find("Trees")->ActiveSelf(), root->Find("Clouds")->ActiveSelf(),
                root->Find("Music")->GetComponent<AudioSource>()->Enabled()};
    }

    Handle<SceneObject> root;
};

constexpr std::array AllOn{true, true, true};
constexpr std::array AllOff{false, false, false};

TEST(QualityDependent, ShowsTheHeavySceneryFromItsLevelUpOnEveryChange) {
    GraphicsFixture graphics;
    const Scenery scenery(graphics);
    EXPECT_EQ(scenery.Shown(), AllOn) << "untouched before its first frame";
    graphics.engine.Frame();
    EXPECT_EQ(scenery.Shown(), AllOff) << "the engine starts at Medium";

    // No frame runs inside the loop, so the scenery must change before SetQuality returns. The
    // levels alternate so that each step flips the state left by the one before.
    for (const auto& [level, shown] : {std::pair{Quality::High, AllOn}, std::pair{Quality::Low, AllOff},
                                       std::pair{Quality::Ultra, AllOn}, std::pair{Quality::Medium, AllOff}}) {
        graphics.manager->SetQuality(level);
        EXPECT_EQ(scenery.Shown(), shown) << EnumName(level);
    }
    EXPECT_FALSE(scenery.root->GetComponent<QualityDependent>()->IsHighQuality());
}

TEST(QualityDependent, WithoutAScriptItSwitchesOnlyItsObjects) {
    GraphicsFixture graphics;
    const Scenery scenery(graphics, "");
    graphics.engine.Frame();
    EXPECT_EQ(scenery.Shown(), (std::array{false, false, true}));
    graphics.manager->SetQuality(Quality::Ultra);
    EXPECT_EQ(scenery.Shown(), AllOn);
}

TEST(QualityDependent, HearsNothingOnceDestroyedHoweverOftenItWasEnabled) {
    GraphicsFixture graphics;
    const Scenery scenery(graphics);
    graphics.engine.Frame();
    const auto rule = scenery.root->GetComponent<QualityDependent>();
    // Repeated enabling would pile up subscriptions if disabling did not remove them. A single
    // leftover would switch the scenery on at Ultra below.
    for (int i = 0; i < 3; ++i) {
        rule->SetEnabled(false);
        rule->SetEnabled(true);
    }
    Destroy(rule);
    graphics.engine.Frame();

    graphics.manager->SetQuality(Quality::Ultra);
    EXPECT_EQ(scenery.Shown(), AllOff);
}

TEST(QualityDependent, WaitsForTheQualityContract) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    const auto scenery = engine.Spawn(R"({"components": {"QualityDependent": {"_heavyObjects": ["Trees"]}},
        "children": [{"name": "Trees"}]})");
    // The first frame passes without a manager, so the rule must pick up the contract when it
    // appears later.
    engine.Frame();
    const auto manager = engine.Spawn(R"({"components": {"QualityManager": {}}})")->GetComponent<QualityManager>();

    manager->SetQuality(Quality::High);
    EXPECT_TRUE(scenery->Find("Trees")->ActiveSelf());
}

} // namespace
