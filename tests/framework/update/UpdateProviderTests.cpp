/*
 * Drives UpdateProvider, which relays the frame, fixed and late updates to subscribed
 * UpdatableBehaviour components. Ticker subscribes to the relay and counts what reaches it while
 * the harness advances time. The tests cover double subscription, changes made during a call,
 * scene loads, and the order in which relay and subscribers are destroyed.
 */
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/RegisterTypes.h"
#include "framework/update/UpdatableBehaviour.h"
#include "framework/update/UpdateProvider.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common;
using namespace Testing;
using namespace testing;

namespace {

/// Counts the relay's calls; subscribing twice must not double them. Its next update does what `onUpdate` asks.
class Ticker : public UpdatableBehaviour {
    ENGINE_TYPE(Ticker);

public:
    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;
    float lastDelta = 0;
    std::function<void()> onUpdate;

private:
    void OnProviderUpdate(float dt) override {
        ++updates;
        lastDelta = dt;
        if (onUpdate) {
            // The exchange empties onUpdate before the call, so the action runs once and may set a
            // new onUpdate that is not overwritten afterwards.
            std::exchange(onUpdate, {})();
        }
    }
    void OnProviderFixedUpdate() override { ++fixedUpdates; }
    void OnProviderLateUpdate() override { ++lateUpdates; }
};
ENGINE_DESCRIBE(Ticker, UpdatableBehaviour, "Test.Ticker") {}

struct Relay : Test {
    Harness engine{{.registerTypes = RegisterTypes}};
};

TEST_F(Relay, RelaysEachCallOnceToEachSubscriberUntilItIsDestroyed) {
    const auto ticker = engine.Add<Ticker>();
    for (int i = 0; i < 2; ++i) {
        ticker->SubscribeUpdate();
        ticker->SubscribeFixedUpdate();
        ticker->SubscribeLateUpdate();
    }
    // Disabling the component does not end its subscriptions: the counts below are reached while
    // it is disabled.
    ticker->SetEnabled(false);
    engine.Seconds(0.1);
    // A tenth of a second gives six frames and five fixed steps. If the second round of
    // subscriptions counted, these would be twelve and ten.
    EXPECT_EQ(ticker->updates, 6);
    EXPECT_EQ(ticker->lateUpdates, 6);
    EXPECT_EQ(ticker->fixedUpdates, 5);
    // This test places no relay itself, so the one found here came into being on demand, on an
    // object of that name.
    EXPECT_EQ(UpdateProvider::Instance()->Owner().Name(), "UpdateProvider");
    Time::SetScale(0.5F);
    engine.Frame();
    EXPECT_FLOAT_EQ(ticker->lastDelta, 0.5F * static_cast<float>(Harness::FrameSeconds)) << "in game time";

    ticker->UnsubscribeLateUpdate();
    const auto other = engine.Add<Ticker>();
    other->SubscribeUpdate();
    // The ticker is still subscribed to the normal and fixed updates here, having left only the
    // late one by hand. Its destruction must drop the rest, which leaves other as the single
    // OnUpdate subscriber.
    DestroyImmediate(ticker->Owner());
    engine.Frame();
    EXPECT_EQ(other->updates, 1);
    EXPECT_EQ(UpdateProvider::Instance()->OnUpdate.Count(), 1U);
    EXPECT_TRUE(UpdateProvider::Instance()->OnLateUpdate.Empty());

    // One whose object was never active leaves as well, though it was never created.
    const Handle<SceneObject> asleep = SceneObject::Create("Asleep");
    asleep->SetActive(false);
    const auto dreamer = asleep->AddComponent<Ticker>();
    dreamer->SubscribeUpdate();
    dreamer->SubscribeFixedUpdate();
    dreamer->SubscribeLateUpdate();
    DestroyImmediate(asleep);
    EXPECT_EQ(UpdateProvider::Instance()->OnUpdate.Count(), 1U);
    EXPECT_TRUE(UpdateProvider::Instance()->OnFixedUpdate.Empty());
    EXPECT_TRUE(UpdateProvider::Instance()->OnLateUpdate.Empty());
}

TEST_F(Relay, SubscribersThatComeOrGoDuringACallCountFromTheNextFrame) {
    const auto first = engine.Add<Ticker>();
    const auto leaving = engine.Add<Ticker>();
    const auto joining = engine.Add<Ticker>();
    first->SubscribeUpdate();
    leaving->SubscribeUpdate();
    // first subscribed before leaving, so this runs ahead of leaving's turn in the same frame.
    // That frame still calls leaving and skips joining, and the next one does the reverse.
    first->onUpdate = [&] {
        leaving->UnsubscribeUpdate();
        joining->SubscribeUpdate();
    };

    engine.Frame();
    EXPECT_EQ(leaving->updates, 1);
    EXPECT_EQ(joining->updates, 0);
    engine.Frame();
    EXPECT_EQ(leaving->updates, 1);
    EXPECT_EQ(joining->updates, 1);
}

TEST_F(Relay, APlacedRelayIsAdoptedAndKeptAcrossScenes) {
    const auto placed = engine.Spawn(R"({"name": "Placed", "components": {"UpdateProvider": {}}})");
    EXPECT_EQ(UpdateProvider::Instance(), placed->GetComponent<UpdateProvider>());
    engine.WriteContent("scenes/Next.json", R"({"objects": []})");
    Scene::Current().Load("Next");
    // The frame lets the scene change take place. The relay's object must outlive it, although the
    // new scene lists no objects.
    engine.Frame();
    EXPECT_TRUE(placed);
    EXPECT_TRUE(UpdateProvider::IsAlive());
}

TEST_F(Relay, SubscribersLeaveQuietlyOnceTheRelayIsGone) {
    const auto ticker = engine.Add<Ticker>();
    ticker->SubscribeUpdate();
    DestroyImmediate(UpdateProvider::Instance()->Owner());
    EXPECT_FALSE(UpdateProvider::IsAlive());
    // Neither leaving by hand nor being destroyed may bring the relay back to life, as asking for
    // its instance could. IsAlive is checked again after both.
    ticker->UnsubscribeUpdate();
    DestroyImmediate(ticker->Owner());
    EXPECT_FALSE(UpdateProvider::IsAlive());
}

} // namespace
