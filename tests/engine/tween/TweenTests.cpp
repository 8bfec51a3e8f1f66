#include "engine/core/Lifetime.h"
#include "engine/tween/Tweens.h"
#include "support/Harness.h"
#include "support/Matchers.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

struct Tweening : Test {
    Tween MoveToEight() { return Tweens::LocalMoveY(transform, 8, 1); }
    float Y() const { return transform->LocalPosition().y; }

    Harness engine;
    Handle<Transform> transform = SceneObject::Create("Target")->GetTransform();
    int completions = 0;
};

TEST_F(Tweening, FollowsItsEasingDelayAndLoops) {
    struct Case {
        const char* name;
        std::function<Tween(Tween)> setUp;
        double seconds;
        float expected;
    };
    const auto loops = [](LoopType type) {
        return [type](Tween tween) { return tween.SetEase(Ease::Linear).SetLoops(Tween::Forever, type); };
    };
    const Case cases[] = {
        {"quadratic ease-out by default", std::identity(), 0.5, 6},
        {"curve", [](Tween tween) { return tween.SetEase(Curve({{0, 0}, {0.5F, 2}, {1, 1}})); }, 0.25, 8},
        {"delay", [](Tween tween) { return tween.SetDelay(1); }, 1.5, 6},
        {"restart", loops(LoopType::Restart), 2.25, 2},
        {"yo-yo", loops(LoopType::Yoyo), 1.25, 6},
        {"incremental", loops(LoopType::Incremental), 2.25, 18},
        {"there and back", [](Tween tween) { return tween.SetLoops(2, LoopType::Yoyo); }, 3, 0},
    };
    for (const Case& each : cases) {
        transform->SetLocalPosition({});
        const Tween tween = each.setUp(MoveToEight());
        engine.Seconds(each.seconds);
        EXPECT_NEAR(Y(), each.expected, 1e-3) << each.name;
        tween.Kill();
    }
}

TEST_F(Tweening, OnlyRealTimeTweensRunDuringAPause) {
    Time::SetScale(0);
    MoveToEight();
    Tweens::Scale(transform, Vec3(2), 1).SetTimeMode(TimeMode::Real).OnComplete([&] { ++completions; });

    engine.Seconds(1);

    EXPECT_EQ(Y(), 0);
    EXPECT_THAT(transform->LocalScale(), Near(Vec3(2)));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, EndsByKillOrWithItsTargetAndCompletesOnlyWhenAsked) {
    const auto start = [&] { return MoveToEight().OnComplete([&] { ++completions; }); };
    start().Kill();
    engine.Frame();
    EXPECT_EQ(Y(), 0);

    start();
    Tween::KillAll(transform->Owner(), Completion::Run);
    EXPECT_EQ(Y(), 8);

    start();
    Destroy(transform->Owner());
    engine.Seconds(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0U);
}

TEST_F(Tweening, WithAnOwnerEndsWhenTheOwnerGoesThoughItsTargetStays) {
    const Handle<SceneObject> owner = SceneObject::Create("Owner");
    int steps = 0;
    const Tween tween = Tween::Start(transform, 1, [&](float) { ++steps; }).OnComplete([&] { ++completions; });
    tween.AddTo(*owner);
    engine.Seconds(0.5);
    const int stepsBefore = steps;

    Destroy(owner);
    engine.Seconds(1);

    EXPECT_GT(stepsBefore, 0);
    EXPECT_EQ(steps, stepsBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(transform);
}

} // namespace
