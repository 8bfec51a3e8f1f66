/*
 * Checks when tasks and routines run, end and are dropped with the objects they belong to.
 * `Witness` locals note the moment a coroutine's frame is unwound, which tells a coroutine that
 * was dropped from one that is merely still waiting. Tasks start when called and outlast the
 * disabling of their component; routines start through `StartRoutine` and end with it. The order
 * of the notes matters in each expectation.
 */
#include "engine/async/Cancellation.h"
#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "support/Harness.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

/// Notes when the frame that holds it is unwound.
struct Witness {
    ~Witness() { Probe::Note(name + " unwound"); }

    std::string name;
};

class Worker : public Behaviour {
    ENGINE_TYPE(Worker);

public:
    Task<int> Compute() {
        const Witness witness{"task"};
        co_await Wait::Seconds(1);
        co_return 42;
    }

    // Goes on after its own object is destroyed, so up to the next await it must not touch
    // members. `resumed` must not appear in the notes.
    Task<> DestroyOwnObject() {
        const Witness witness{"task"};
        DestroyImmediate(Owner());
        Probe::Note("still running");
        co_await Wait::NextFrame();
        Probe::Note("resumed");
    }
};
ENGINE_DESCRIBE(Worker, Behaviour, "Test.Worker") {}

// Turns the outcome of a task into a note, either its value or the error's text. When the caller
// is dropped while waiting, neither is written and only its witness speaks.
Task<> NoteResult(Task<int> task) {
    const Witness witness{"caller"};
    try {
        Probe::Note(std::to_string(co_await task));
    } catch (const std::exception& error) {
        Probe::Note(error.what());
    }
}

// Throws either before the caller has begun to wait or a frame later, when the caller is
// suspended; the two reach the awaiter by different paths.
Task<int> Fail(bool atOnce) {
    if (!atOnce) {
        co_await Wait::NextFrame();
    }
    throw std::runtime_error("failed");
}

// The action runs inside the routine, so it can end the very behaviour that drives it. The note
// after it shows that the routine runs on to its next await.
Routine Steps(std::function<void()> action) {
    const Witness witness{"routine"};
    co_await Wait::NextFrame();
    action();
    Probe::Note("routine goes on");
    co_await Wait::NextFrame();
    Probe::Note("routine finished");
}

Routine FailAsRoutine(bool atOnce) {
    if (!atOnce) {
        co_await Wait::NextFrame();
    }
    throw std::runtime_error("failed");
}

TEST(Task, RunsOnWhileItsComponentIsDisabled) {
    Harness engine;
    const auto worker = engine.Add<Worker>();
    NoteResult(worker->Compute());
    worker->Owner().SetActive(false);

    // A frame lasts 1/60 s by default, so the wait of 1 s is due in the 60th.
    engine.Frames(59);
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());
    engine.Frame();
    // The task's locals are destroyed before its caller resumes, hence the witness before the
    // result.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("task unwound", "42", "caller unwound"));
}

TEST(Task, IsDroppedWithItsComponentAndSoAreThoseThatAwaitIt) {
    Harness engine;
    const auto worker = engine.Add<Worker>();
    const std::size_t subscriptions = Subscription::LiveCount();
    const std::size_t frames = Detail::Coroutine::LiveCount();
    NoteResult(worker->Compute());
    // One frame for `NoteResult` and one for `Compute`, which it awaits.
    EXPECT_EQ(Detail::Coroutine::LiveCount(), frames + 2);

    DestroyImmediate(worker->Owner());

    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("task unwound", "caller unwound"));
    EXPECT_EQ(Subscription::LiveCount(), subscriptions);
    EXPECT_EQ(Detail::Coroutine::LiveCount(), frames);
    // Runs past the time at which the dropped wait would have been due.
    engine.Seconds(2);
}

TEST(Task, ThatDestroysItsOwnObjectGoesAtItsNextSuspension) {
    Harness engine;
    engine.Add<Worker>()->DestroyOwnObject();
    engine.Frames(2);

    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("still running", "task unwound"));
}

// An awaited error is caught by `NoteResult` and stays out of the log. With no awaiter it is
// logged, and for a routine the entry also names the behaviour's type.
TEST(Task, AnExceptionReachesTheAwaiterOrElseTheLog) {
    Harness engine;
    const auto worker = engine.Add<Worker>();
    for (const bool atOnce : {true, false}) {
        NoteResult(Fail(atOnce));
        engine.Frame();
        EXPECT_THAT(Probe::TakeNotes(), ElementsAre("failed", "caller unwound"));
        EXPECT_THAT(engine.TakeErrors(), IsEmpty());

        Fail(atOnce);
        engine.Frame();
        EXPECT_THAT(engine.TakeErrors(), ElementsAre("Unhandled error: failed"));

        worker->StartRoutine(FailAsRoutine(atOnce));
        engine.Frame();
        EXPECT_THAT(engine.TakeErrors(), ElementsAre(StartsWith("Unhandled error: failed in Test.Worker")));
    }
}

TEST(Task, AWaitForAStreamEndsWithItsValueOrItsCancellation) {
    Harness engine;
    Subject<int> numbers;
    CancellationSource source;
    source.CancelAfter(1, TimeMode::Real);

    NoteResult(NextValue<int>(numbers, source.Token()));
    // Completes the first wait long before the cancellation. The second wait shares the token but
    // gets no value, so it ends after 1 s with the cancellation error.
    numbers.Emit(7);
    NoteResult(NextValue<int>(numbers, source.Token()));
    engine.Seconds(1);

    EXPECT_THAT(Probe::TakeNotes(),
                ElementsAre("7", "caller unwound", "The operation was cancelled", "caller unwound"));
}

TEST(Routine, RunsOnlyOnceStarted) {
    Harness engine;
    // Calling the function only creates the routine: not even its witness exists until it is
    // started.
    Routine routine = Steps([] {});
    engine.Frames(2);
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());

    const RoutineHandle running = engine.Add<Worker>()->StartRoutine(std::move(routine));
    EXPECT_TRUE(running.IsRunning());
    engine.Frames(2);

    EXPECT_FALSE(running.IsRunning());
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("routine goes on", "routine finished", "routine unwound"));
}

TEST(Routine, CanEndItsOwnBehaviourInEveryWay) {
    Harness engine;
    const std::function<void(Worker&)> endings[] = {
        [](Worker& worker) { worker.StopAllRoutines(); },
        [](Worker& worker) { worker.SetEnabled(false); },
        [](Worker& worker) { worker.Owner().SetActive(false); },
        [](Worker& worker) { DestroyImmediate(worker.Owner()); },
    };
    for (const auto& end : endings) {
        const auto worker = engine.Add<Worker>();
        // Both captures are references to this iteration's variables, which is enough because the
        // frames below run the action before the iteration ends.
        worker->StartRoutine(Steps([&] { end(*worker); }));
        engine.Frames(3);

        // `routine finished` is missing: after each kind of ending, the routine is dropped at its
        // next await.
        EXPECT_THAT(Probe::TakeNotes(), ElementsAre("routine goes on", "routine unwound"));
    }
}

TEST(Routine, OnAnotherBehaviourIsDroppedWithTheOwnerItIsAddedTo) {
    Harness engine;
    const auto host = engine.Add<Worker>();
    const auto owner = engine.Add<Worker>();
    const RoutineHandle running = host->StartRoutine(Steps([] { Probe::Note("owner reached"); })).AddTo(*owner);

    Destroy(owner->Owner());
    engine.Frames(3);

    EXPECT_FALSE(running.IsRunning());
    EXPECT_TRUE(host);
    // The action was due after one frame and would have noted `owner reached`, so the routine went
    // before it could run, although its host lives on.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("routine unwound"));
}

} // namespace
