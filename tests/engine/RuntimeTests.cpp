/*
 * Checks the runtime's frame loop, restart and log through a `Harness` that advances time by hand.
 * Probes and small coroutines write notes as their callbacks run, and each test compares the
 * collected notes, errors or counters with an exact expectation. Taking the notes also empties
 * them, so a test can discard what its setup produced before the frame it is about.
 */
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

// Runs up to the await when called, so the wait is already registered when the call returns; the
// note follows when the wait completes.
Task<> NoteAfter(Observable<> wait, std::string note) {
    co_await wait;
    Probe::Note(note);
}

// The waits are registered in another order than the expected one: the end of the frame comes
// first here and last in the notes. The list therefore shows the order of the frame's own steps,
// not that of registration.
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

    // Exactly one step length, so that one physics step falls into the frame.
    engine.Frame(Time::PhysicsStepLength);

    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A.WhenCreated", "A.WhenEnabled", "A.FirstFrame", "A.PhysicsStep",
                                                "step stream", "step ended", "A.EachFrame", "frame stream", "timer",
                                                "routine", "tween", "A.AfterFrame", "end of frame"));
}

// The new probe is added before the old one is destroyed, yet the old one's last callbacks come
// before the new one's `FirstFrame`. A probe added during `EachFrame` misses that callback for the
// frame but still gets `AfterFrame`.
TEST(Frame, AnOldLevelLeavesBeforeTheNewOneStartsWithinTheSameFrame) {
    struct Case {
        Callback swapIn;
        std::vector<std::string> notes;
    };
    const std::array cases{
        Case{Callback::PhysicsStep,
             {"Old.PhysicsStep", "New.WhenCreated", "New.WhenEnabled", "Old.WhenDisabled", "Old.WhenDestroyed",
              "New.FirstFrame", "New.EachFrame", "New.AfterFrame"}},
        Case{Callback::EachFrame,
             {"Old.PhysicsStep", "Old.EachFrame", "New.WhenCreated", "New.WhenEnabled", "Old.WhenDisabled",
              "Old.WhenDestroyed", "New.FirstFrame", "New.AfterFrame"}},
    };
    for (const auto& [swapIn, notes] : cases) {
        Harness engine;
        const auto old = engine.Add<Probe>("Old");
        // Takes the old probe through its first frame without a physics step, so that its start-up
        // notes can be thrown away below.
        engine.Frame(0);
        old->On(swapIn, [&] {
            engine.Add<Probe>("New");
            Destroy(old->Owner());
        });
        Probe::TakeNotes();

        engine.Frame(Time::PhysicsStepLength);

        EXPECT_THAT(Probe::TakeNotes(), ElementsAreArray(notes));
    }
}

TEST(Frame, AWaitOrTimerSetDuringAFrameIsDueNoSoonerThanTheNext) {
    Harness engine;
    bool first = true;
    engine.Add<Probe>("A")->On(Callback::EachFrame, [&] {
        // True in the first frame only, so the second frame sets no further waits.
        if (std::exchange(first, false)) {
            NoteAfter(Wait::NextFrame(), "wait");
            NoteAfter(Streams::Timer(0), "timer");
        }
    });

    engine.Frame(0);
    EXPECT_THAT(Probe::TakeNotes(), Not(Contains(AnyOf("wait", "timer"))));
    engine.Frame(0);
    // The timer comes first although it was set second, since timers run before routines in a
    // frame.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A.EachFrame", "timer", "wait", "A.AfterFrame"));
}

TEST(Frame, PhysicsStepsFollowGameTimeAndAreCappedAfterAStall) {
    Harness engine;
    int steps = 0;
    engine.Add<Probe>()->On(Callback::PhysicsStep, [&] {
        ++steps;
        EXPECT_EQ(Time::Delta(), Time::PhysicsStepLength);
    });

    engine.Seconds(1);
    // One second of game time holds 50 steps of 0.02 s.
    EXPECT_EQ(std::exchange(steps, 0), 50);
    engine.Frame(60);
    // A stall of 60 s is cut to 5 steps.
    EXPECT_EQ(std::exchange(steps, 0), 5);
    Time::SetScale(0);
    engine.Seconds(1);
    EXPECT_EQ(steps, 0);
    // Game time is 1 s plus the 0.1 s that the stall was cut to, and it stood still at scale 0.
    // Real time counts it all: 1 + 60 + 1 = 62.
    EXPECT_NEAR(Time::Now(), 1.1, 1e-5);
    EXPECT_NEAR(Time::Now(TimeMode::Real), 62, 1e-5);
}

// Something throws at nearly every stage of one frame. Each error is logged in the order of the
// stages, and neither the other subscribers nor the later callbacks of the same component are
// skipped.
TEST(Frame, GoesOnAfterAnException) {
    Harness engine;
    CompositeDisposable subscriptions;
    const auto fail = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
    engine.Add<Probe>("A")->On(Callback::EachFrame, fail("callback"));
    engine.Add<Probe>("B");
    Streams::EveryPhysicsStep().Subscribe(fail("step stream")).AddTo(subscriptions);
    Wait::NextPhysicsStep().Subscribe(fail("step ended")).AddTo(subscriptions);
    Streams::EveryFrame().Subscribe(fail("frame stream")).AddTo(subscriptions);
    Streams::EveryFrame().Subscribe([] { Probe::Note("frame stream goes on"); }).AddTo(subscriptions);
    Streams::Timer(0).Subscribe(fail("timer")).AddTo(subscriptions);
    Wait::EndOfFrame().Subscribe(fail("end of frame")).AddTo(subscriptions);

    engine.Frame(Time::PhysicsStepLength);

    EXPECT_THAT(Probe::TakeNotes(), IsSupersetOf({"B.EachFrame", "frame stream goes on", "A.AfterFrame"}));
    // Only the error from a component's callback names the type and the object; the streams have
    // no owner to name.
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre("Unhandled error: step stream", "Unhandled error: step ended",
                            "Unhandled error: callback in Testing.Probe on 'A'", "Unhandled error: frame stream",
                            "Unhandled error: timer", "Unhandled error: end of frame"));
}

TEST(Runtime, SleepsToHoldTheTargetFrameRate) {
    Harness engine;
    Application::SetTargetFrameRate(30);
    const Disposable quit = Streams::Timer(2).Subscribe(Application::Quit);

    engine.Run();

    // Two seconds at 30 frames a second make 60 intervals, and the frame count ends one above
    // that.
    EXPECT_EQ(Time::FrameCount(), 61);
}

TEST(Runtime, ARestartBeginsFromScratchAndRepeatsItsRandomNumbers) {
    Harness engine;
    const auto draw = [] { return std::array{Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)}; };
    const auto first = draw();
    const auto probe = engine.Add<Probe>();
    engine.Frames(3);
    // Shows that the sequence moves on, so the equal draw at the end can only come from the
    // restart.
    EXPECT_NE(draw(), first);

    engine.Restart();
    engine.Add<Probe>();

    EXPECT_FALSE(probe);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(draw(), first);
}

// The console drops the markup tags but keeps the lone `<` of the comparison, while the error
// event carries the raw text. The silenced warning is missing from the console and still reaches
// the log event.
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
