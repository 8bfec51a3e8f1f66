/*
 * Plays short particle effects to the end and checks what becomes of their objects: back to the
 * pool, or destroyed. Another test covers a settings object that is read from content or made with
 * defaults. Both kinds run in a harness with the framework's types registered.
 */
#include "engine/scene/SpawnPool.h"
#include "framework/RegisterTypes.h"
#include "framework/utils/authoring/CheatFoldouts.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

struct UtilityComponents : Test {
    /// An effect of one particle that lives for 0.2 s, with the components that `more` lists.
    static std::string Effect(std::string_view more) {
        // Doubled braces are literal ones in a fmt format string. `more` follows a comma inside
        // the components object, so it must hold at least one entry, without outer braces.
        return fmt::format(R"({{"components": {{"ParticleSystem": {{"playOnEnable": true,
            "effect": {{"duration": 0.1, "bursts": [{{"count": 1}}], "lifetime": 0.2}}}}, {}}}}})",
                           more);
    }

    Harness engine{{.registerTypes = Tarnwick::Common::RegisterTypes}};
};

TEST_F(UtilityComponents, AFinishedEffectGoesBackToItsPoolOrIsDestroyed) {
    engine.WriteContent("templates/Spark.json", Effect(R"("DespawnAfterPlay": {})"));
    const auto pool = engine.Spawn(R"({"components": {"SpawnPool": {"poolName": "SpawnPool",
        "templates": [{"template": "templates/Spark.json"}]}}})");
    const Handle<SceneObject> pooled = SpawnPool::Find("SpawnPool")->Spawn("Spark");
    const Handle<SceneObject> destroyed = engine.Spawn(Effect(R"("DestroyAfterPlay": {})"));

    engine.Seconds(0.2);
    // At 0.2 s the effect's 0.1 s duration is over, yet both objects must remain: the end of
    // emission alone does not count as finished.
    EXPECT_TRUE(pooled->ActiveSelf());
    EXPECT_TRUE(destroyed);
    engine.Seconds(0.3);
    EXPECT_FALSE(pooled->ActiveSelf());
    EXPECT_EQ(pooled->GetTransform().Parent(), &pool->GetTransform());
    EXPECT_FALSE(destroyed);
}

TEST_F(UtilityComponents, AnEffectWithoutItsPoolIsDestroyedWhenItHasFinished) {
    // No pool is spawned in this test, so the component has nowhere to return the object and
    // destroys it.
    const Handle<SceneObject> spark = engine.Spawn(Effect(R"("DespawnAfterPlay": {})"));
    engine.Seconds(0.5);
    EXPECT_FALSE(spark);
}

TEST_F(UtilityComponents, ASettingsSingletonIsReadOnceOrMadeWithItsDefaults) {
    // Without a config file the instance is made with its defaults, no message is logged, and a
    // second call returns the same object.
    const Handle<Vantoru::CheatFoldouts> made = Vantoru::CheatFoldouts::Instance();
    EXPECT_THAT(made->unfolded, ElementsAre("root"));
    EXPECT_EQ(Vantoru::CheatFoldouts::Instance(), made);
    EXPECT_THAT(engine.TakeLog(), IsEmpty());

    engine.WriteContent("configs/CheatFoldouts.json", R"({"type": "CheatFoldouts", "unfolded": ["root", "Levels"]})");
    // The restart drops the instance made above, so the next call reads the file.
    engine.Restart();
    EXPECT_THAT(Vantoru::CheatFoldouts::Instance()->unfolded, ElementsAre("root", "Levels"));
}

} // namespace
