/*
 * Follows a template through the static Pool calls, first with no usable manager, then with an
 * MPool bound to a SpawnPool. Failures show up as logged errors and an empty handle, not as
 * exceptions.
 */
#include "engine/content/Content.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Transform.h"
#include "framework/RegisterTypes.h"
#include "framework/modules/pool/Pool.h"
#include "support/Harness.h"
#include "support/Matchers.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common::Modules::Pools;
using namespace Testing;
using namespace testing;

namespace {

TEST(Pool, SpawnsThroughTheRegisteredManagerOnly) {
    Harness engine({.registerTypes = Tarnwick::Common::RegisterTypes});
    engine.WriteContent("Coin.json", R"({})");
    const Handle<SceneObject> coin = Content::LoadTemplate("Coin.json");
    EXPECT_FALSE(Pool::Spawn(coin));
    // An MPool without its _pool reference logs two errors of its own, after the one from the
    // Spawn call above.
    const auto unset = engine.Spawn(R"({"components": {"MPool": {}}})");
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre("[Pool]: Action failed. MPool is not initialized.", "<b>[MPool]:</b> SpawnPool not stated!",
                            "<b>[MPool]:</b> Initialization failed!"));
    DestroyImmediate(unset);

    engine.Spawn(
        R"({"name": "Pool", "components": {"SpawnPool": {"poolName": "Coins"}, "MPool": {"_pool": ".:SpawnPool"}}})");
    const auto parent =
        engine.Spawn(R"({"name": "Parent", "position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    // The position and rotation are local to the parent. It stands at x = 5, turned by 90 degrees
    // and scaled by 2, yet the local values read back unchanged.
    const Handle<Transform> spawned = Pool::Spawn(coin, parent->GetTransform(), {0, 1, 0}, Math::FromEuler({0, 45, 0}));
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->Parent(), Handle<Transform>(parent->GetTransform()));
    EXPECT_THAT(spawned->LocalPosition(), Near(Vec3(0, 1, 0)));
    EXPECT_THAT(spawned->LocalEulerAngles(), Near(Vec3(0, 45, 0)));

    // Despawning keeps the object: it is switched off and moved back under the pool's own object,
    // so the handle stays usable.
    Pool::Despawn(Handle<SceneObject>(spawned->Owner()));
    EXPECT_EQ(spawned->Parent()->Owner().Name(), "Pool");
    EXPECT_FALSE(spawned->Owner().ActiveSelf());
}

} // namespace
