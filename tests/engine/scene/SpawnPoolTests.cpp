/*
 * Follows a pooled object through preloading, spawning, despawning and reuse. The notes of a
 * `Probe` on the template tell whether an instance was newly created or only enabled again.
 */
#include "engine/content/Content.h"
#include "engine/scene/SpawnPool.h"
#include "support/Harness.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

TEST(SpawnPool, HandsOutInstancesThatWereEnabledOnceAndReusesThem) {
    Harness engine({.registerTypes = [](TypeRegistry& types) { types.Add<Probe>(); }});
    engine.WriteContent("Card.json", R"({"components": {"Probe": {}}})");
    engine.Spawn(R"({"components": {"SpawnPool":
        {"poolName": "Deck", "templates": [{"template": "Card.json", "preload": 1}]}}})");
    const auto pool = SpawnPool::Find("Deck");
    // Preloading enables the instance once and disables it, so its first real use only has to
    // enable it.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("Card.WhenCreated", "Card.WhenEnabled", "Card.WhenDisabled"));

    const auto preloaded = pool->Spawn("Card");
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("Card.WhenEnabled"));
    pool->Spawn("Card");
    // The pool was empty, so a second instance is made by the same steps before it is handed out.
    EXPECT_THAT(Probe::TakeNotes(),
                ElementsAre("Card.WhenCreated", "Card.WhenEnabled", "Card.WhenDisabled", "Card.WhenEnabled"));
    EXPECT_FALSE(pool->Spawn("Joker"));

    pool->Despawn(preloaded);
    EXPECT_FALSE(preloaded->ActiveSelf());
    pool->Despawn(preloaded);
    // Returning an instance twice is logged and doesn't throw.
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("is not out from the pool")));
    // The template finds the same stock as the name "Card", and the reused instance takes the new
    // position.
    EXPECT_EQ(pool->Spawn(Content::LoadTemplate("Card.json"), {1, 2, 3}, {}), preloaded);
    EXPECT_EQ(preloaded->GetTransform().Position(), Vec3(1, 2, 3));
}

} // namespace
