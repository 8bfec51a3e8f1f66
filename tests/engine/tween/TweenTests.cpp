/*
 * Starts tweens on one transform or on objects of their own, lets the harness run for a number of
 * seconds and checks the values reached and the callbacks run. A tween can end by running out, by
 * `Kill`, by an exception, or because its target or an owner is destroyed. The tests keep these
 * apart by counting steps and completions. Tweens advance with the harness's frames, except that
 * killing one with `Completion::Run` takes it to its end at once.
 */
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
    // Goes from the present height to 8 within one second.
    Tween MoveToEight() { return Tweens::LocalMoveY(transform, 8, 1); }
    float Y() const { return transform->LocalPosition().y; }

    // Must stay above `transform`: members are set up in this order, and the target can be created
    // only in a running engine.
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
    // The default ease-out gives 1 - 0.5 * 0.5 = 0.75 at half time, and 0.75 * 8 = 6. The curve is
    // at 1 halfway to its peak of 2, hence 8. At 1.25 s the yo-yo is a quarter of the way back:
    // 0.75 * 8 = 6. The incremental loop has finished two rounds and a quarter: 2 * 8 + 2 = 18.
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
        // A tween starts from where the transform is, so each case needs the same start.
        transform->SetLocalPosition({});
        const Tween tween = each.setUp(MoveToEight());
        engine.Seconds(each.seconds);
        EXPECT_NEAR(Y(), each.expected, 1e-3) << each.name;
        // Some of the cases loop forever and would go on moving the transform during the next one.
        tween.Kill();
    }
}

TEST_F(Tweening, OnlyRealTimeTweensRunDuringAPause) {
    Time::SetScale(0);
    MoveToEight();
    // Real time goes on at a time scale of zero, so this tween finishes while the other hasn't
    // moved.
    Tweens::Scale(transform, Vec3(2), 1).SetTimeMode(TimeMode::Real).OnComplete([&] { ++completions; });

    engine.Seconds(1);

    EXPECT_EQ(Y(), 0);
    EXPECT_THAT(transform->LocalScale(), Near(Vec3(2)));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, EndsByKillOrWithItsTargetAndCompletesOnlyWhenAsked) {
    const auto start = [&] { return MoveToEight().OnComplete([&] { ++completions; }); };
    // A plain `Kill` leaves the value where it is and runs no completion.
    start().Kill();
    engine.Frame();
    EXPECT_EQ(Y(), 0);

    start();
    // Jumps to the end value and runs the completion without waiting for a frame. This is the only
    // one of the three that adds to `completions`.
    Tween::KillAll(transform->Owner(), Completion::Run);
    EXPECT_EQ(Y(), 8);

    start();
    Destroy(transform->Owner());
    engine.Seconds(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0U);
}

TEST_F(Tweening, OneThatThrowsIsLoggedAndEndedWhileTheOthersGoOn) {
    int steps = 0;
    const Tween failing = Tween::Start(transform, 1, [&](float) {
        ++steps;
        throw std::runtime_error("step");
    });
    // Started after the failing tween, so an exception that broke off the round of updates would
    // hold this one back.
    MoveToEight().OnComplete([&] { ++completions; });

    engine.Seconds(1.5);

    // The first exception ends the tween, so its step is not called again in later frames.
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_EQ(Y(), 8);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("Unhandled error: step in Engine.Transform on 'Target'"));
}

TEST_F(Tweening, WithOwnersEndsWhenTheFirstOwnerGoesThoughItsTargetStays) {
    struct Case {
        const char* name;
        int owners;
        int destroyed;
    };
    const Case cases[] = {
        {"its only owner", 1, 0},
        {"the first of two", 2, 0},
        {"the second of two", 2, 1},
        {"the middle one of three", 3, 1},
    };
    for (const Case& each : cases) {
        std::vector<Handle<SceneObject>> owners;
        int steps = 0;
        completions = 0;
        const Tween tween = Tween::Start(transform, 1, [&](float) { ++steps; }).OnComplete([&] { ++completions; });
        for (int i = 0; i < each.owners; ++i) {
            owners.push_back(SceneObject::Create("Owner"));
            // Owners add up, and the tween must end with whichever of them goes first.
            tween.AddTo(*owners.back());
        }
        engine.Seconds(0.5);
        const int stepsBefore = steps;

        Destroy(owners[each.destroyed]);
        engine.Seconds(1);

        // Without a step before the destruction, an unchanged count afterwards would prove
        // nothing.
        EXPECT_GT(stepsBefore, 0) << each.name;
        EXPECT_EQ(steps, stepsBefore) << each.name;
        EXPECT_EQ(completions, 0) << each.name;
        EXPECT_FALSE(tween.IsActive()) << each.name;
        EXPECT_TRUE(transform) << each.name;
        // One of these handles is already dead, which `Destroy` has to accept.
        std::ranges::for_each(owners, Destroy);
        engine.Frame();
    }
}

TEST_F(Tweening, SkipsItsCompletionWhenItsLastStepDestroysItsOwnerOrTarget) {
    struct Case {
        const char* name;
        bool destroyTarget;
        /// Sent to its end by `Kill(Completion::Run)` rather than run out.
        bool killed;
    };
    const Case cases[] = {
        {"owner, at its end", false, false},
        {"target, at its end", true, false},
        {"owner, killed to its end", false, true},
        {"target, killed to its end", true, true},
    };
    for (const Case& each : cases) {
        const Handle<SceneObject> target = SceneObject::Create("Target");
        const Handle<SceneObject> owner = SceneObject::Create("Owner");
        // The object that the last step destroys; the other one lives on, so the tween can only be
        // ended by this one.
        const Handle<SceneObject> doomed = each.destroyTarget ? target : owner;
        completions = 0;
        const Tween tween = Tween::Start(target, 1,
                                         [&](float progress) {
                                             // Linear progress reaches 1 on the last step, so the
                                             // object dies between that step and the completion
                                             // due after it.
                                             if (progress == 1) {
                                                 DestroyImmediate(doomed);
                                             }
                                         })
                                .SetEase(Ease::Linear)
                                .OnComplete([&] { ++completions; })
                                .AddTo(*owner);
        if (each.killed) {
            // Runs the last step inside this call, so the completion has to be withheld here and
            // not by a later frame.
            tween.Kill(Completion::Run);
        }
        engine.Seconds(1.5);

        EXPECT_FALSE(doomed) << each.name;
        EXPECT_EQ(completions, 0) << each.name;
        Destroy(target);
        Destroy(owner);
        engine.Frame();
    }
}

} // namespace
