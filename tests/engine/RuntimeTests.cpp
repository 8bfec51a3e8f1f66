#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/reactive/Streams.h"
#include "engine/tween/Tween.h"
#include "support/Harness.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

Task<> NoteAfter(Observable<> wait, std::string note) {
    co_await wait;
    Probe::Note(note);
}

TEST(Frame, RunsItsStepsInOrder) {
    Harness engine;
    CompositeDisposable subscriptions;
    const auto probe = engine.Add<Probe>("A");
    NoteAfter(Wait::EndOfFrame(), "end of frame");
    Tween::Start(probe, 1, [](float) { Probe::Note("tween"); });
    NoteAfter(Wait::NextFrame(), "routine");
    NoteAfter(Streams::Timer(0), "timer");
    NoteAfter(Wait::NextPhysicsStep(), "step ended");
    Streams::EveryFrame().Subscribe([] { Probe::Note("frame stream"); }).AddTo(subscriptions);
    Streams::EveryPhysicsStep().Subscribe([] { Probe::Note("step stream"); }).AddTo(subscriptions);

    engine.Frame(Time::PhysicsStepLength);

    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A.WhenCreated", "A.WhenEnabled", "A.FirstFrame", "A.PhysicsStep",
                                                "step stream", "step ended", "A.EachFrame", "frame stream", "timer",
                                                "routine", "tween", "A.AfterFrame", "end of frame"));
}

TEST(Frame, AnOldLevelLeavesBeforeTheNewOneStartsWithinTheSameFrame) {
    Harness engine;
    const auto old = engine.Add<Probe>("Old");
    engine.Frame(0);
    old->On(Callback::EachFrame, [&] {
        engine.Add<Probe>("New");
        Destroy(old->Owner());
    });
    Probe::TakeNotes();

    engine.Frame(0);

    EXPECT_THAT(Probe::TakeNotes(),
                ElementsAre("Old.EachFrame", "New.WhenCreated", "New.WhenEnabled", "Old.WhenDisabled",
                            "Old.WhenDestroyed", "New.FirstFrame", "New.AfterFrame"));
}

TEST(Frame, PhysicsStepsFollowGameTimeAndAreCappedAfterAStall) {
    Harness engine;
    int steps = 0;
    engine.Add<Probe>()->On(Callback::PhysicsStep, [&] {
        ++steps;
        EXPECT_EQ(Time::Delta(), Time::PhysicsStepLength);
    });

    engine.Seconds(1);
    EXPECT_EQ(std::exchange(steps, 0), 50);
    engine.Frame(60);
    EXPECT_EQ(std::exchange(steps, 0), 5);
    Time::SetScale(0);
    engine.Seconds(1);
    EXPECT_EQ(steps, 0);
    EXPECT_NEAR(Time::Now(), 1.1, 1e-5);
    EXPECT_NEAR(Time::Now(TimeMode::Real), 62, 1e-5);
}

TEST(Frame, GoesOnAfterAnException) {
    Harness engine;
    engine.Add<Probe>("A")->On(Callback::EachFrame, [] { throw std::runtime_error("callback"); });
    engine.Add<Probe>("B");
    const Disposable timer = Streams::Timer(0).Subscribe([] { throw std::runtime_error("timer"); });

    engine.Frame();

    EXPECT_THAT(Probe::TakeNotes(), IsSupersetOf({"B.EachFrame", "A.AfterFrame"}));
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre("Unhandled error: callback in Testing.Probe on 'A'", "Unhandled error: timer"));
}

TEST(Runtime, SleepsToHoldTheTargetFrameRate) {
    Harness engine;
    Application::SetTargetFrameRate(30);
    const Disposable quit = Streams::Timer(2).Subscribe(Application::Quit);

    engine.Run();

    EXPECT_EQ(Time::FrameCount(), 61);
}

TEST(Runtime, ARestartBeginsFromScratchAndRepeatsItsRandomNumbers) {
    Harness engine;
    const auto draw = [] { return std::array{Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)}; };
    const auto first = draw();
    const auto probe = engine.Add<Probe>();
    engine.Frames(3);
    EXPECT_NE(draw(), first);

    engine.Restart();
    engine.Add<Probe>();

    EXPECT_FALSE(probe);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(draw(), first);
}

TEST(Log, TheSwitchSilencesAllButErrorsAndNeverTheEvent) {
    Harness engine;
    Log::Info("heard");
    Log::SetEnabled(false);
    Log::Warning("silent");
    Log::Error("<b>[A]:</b> 1 < 2 is <color=red>true</color>");

    EXPECT_THAT(engine.Console(), ElementsAre("heard", "[A]: 1 < 2 is true"));
    EXPECT_THAT(engine.TakeLog(), ElementsAre("heard", "silent"));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(StartsWith("<b>[A]")));
}

} // namespace
