/*
 * Runs TaskQueue with jobs that the test finishes or fails by hand, and checks the order of events
 * in one shared journal. Job writes its starts and stops there, and Listener adds the queue's own
 * reports. Tests drain the journal between steps, so each expectation covers just what happened
 * since the last one. They cover the thread limit, the stopping modes, and reports from tasks the
 * queue has let go.
 */
#include "framework/utils/tasks/TaskQueue.h"

#include <gmock/gmock.h>

using namespace Vantoru::Common;
using namespace testing;

namespace {

/// Notes its starts and stops in a shared journal. It reports when told, or at once from `Start` when `inStart` is set.
class Job : public ITask<Job> {
public:
    enum class Report { None, Complete, Error };

    Job(std::string name, std::vector<std::string>& journal, Report inStart = Report::None)
        : name(std::move(name)), journal(journal), inStart(inStart) {}

    // With inStart set, the report is raised before Start returns, so the queue has to cope with
    // being called back while it is still starting the task.
    void Start() override {
        journal.push_back("start " + name);
        if (inStart == Report::Complete) {
            Finish();
        } else if (inStart == Report::Error) {
            Fail();
        }
    }
    void Stop() override { journal.push_back("stop " + name); }

    // Raises the event whatever state the job is in, which lets a test send a report from a job
    // that was already stopped or removed.
    void Finish() { Complete.Invoke(*this); }
    void Fail() { Error.Invoke(*this); }

    std::string name;
    std::vector<std::string>& journal;
    Report inStart;
};

using JobPtr = std::shared_ptr<Job>;

/// Notes the queue's own reports.
struct Listener {
    // When the queue runs dry it reports completion without a job, written here as a dash.
    void OnComplete(JobPtr job) { journal.push_back("complete " + (job ? job->name : "-")); }
    void OnError(JobPtr job) { journal.push_back("error " + job->name); }

    std::vector<std::string>& journal;
};

struct Queue : Test {
    // Replaces the queue made before, so a test works with one queue at a time. Both reports are
    // connected before the caller can start it.
    TaskQueue<Job>& Make(int maxThreads, TaskQueueMode mode) {
        queue.emplace(maxThreads, mode);
        queue->Complete.Add({listener, &Listener::OnComplete, "OnComplete"});
        queue->Error.Add({listener, &Listener::OnError, "OnError"});
        return *queue;
    }

    static JobPtr MakeJob(std::string name, std::vector<std::string>& journal, Job::Report inStart) {
        return std::make_shared<Job>(std::move(name), journal, inStart);
    }

    JobPtr New(std::string name, Job::Report inStart = Job::Report::None) {
        return MakeJob(std::move(name), journal, inStart);
    }

    // Hands over the entries so far and leaves the journal empty for the next step.
    std::vector<std::string> Journal() { return std::exchange(journal, {}); }

    /// Heard by a task before the queue hears it.
    void ClearQueue(Job&) { queue->Clear(); }

    // The order of these members matters: listener refers to journal, and queue reports to
    // listener. Being destroyed in reverse, the queue goes first.
    std::vector<std::string> journal;
    Listener listener{journal};
    std::optional<TaskQueue<Job>> queue;
};

TEST_F(Queue, RunsUpToItsThreadsInQueueOrderAndStopsWhenDry) {
    // Thread counts of zero and below act as one, so B waits until A has reported. In RunAll a
    // failure frees the place just as a completion does.
    for (const int threads : {0, -3}) {
        auto& one = Make(threads, TaskQueueMode::RunAll);
        const auto a = one.Add(New("A"));
        one.Add(New("B"));
        one.Start();
        EXPECT_THAT(Journal(), ElementsAre("start A"));
        a->Fail();
        EXPECT_THAT(Journal(), ElementsAre("start B"));
    }

    auto& two = Make(2, TaskQueueMode::RunAll);
    const auto a = two.Add(New("A"));
    const auto b = two.Add(New("B"));
    two.Add(New("C"));
    two.Start();
    // Both places are taken, so D waits, but ahead of C. It gets the place that B frees.
    two.AddFront(New("D"));
    EXPECT_THAT(Journal(), ElementsAre("start A", "start B"));
    EXPECT_EQ(two.GetRunningTasksTimeStart().size(), 2U);
    b->Finish();
    EXPECT_THAT(Journal(), ElementsAre("start D"));
    EXPECT_THAT(two.GetAllTasks(), ElementsAre(a, _, _));
    EXPECT_EQ(two.TaskCount(), 3);

    // Stopping the queue leaves running tasks alone: no stop entry appears. A's report still frees
    // its place, leaving D running, but C waits until Start is called again.
    two.Stop();
    a->Finish();
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_EQ(two.RunningTasks(), 1);
    two.Start();
    EXPECT_THAT(Journal(), ElementsAre("start C"));
    // Finishes D and C. The single completion comes after the last of them, when nothing is queued
    // or running.
    for (const JobPtr& running : two.GetRunningTasks()) {
        running->Finish();
    }
    EXPECT_THAT(Journal(), ElementsAre("complete -"));
    EXPECT_FALSE(two.IsRunning());
}

TEST_F(Queue, TheStoppingModesStopEverythingAtTheFirstReportOfTheirKind) {
    auto& onComplete = Make(2, TaskQueueMode::StopOnComplete);
    const auto a = onComplete.Add(New("A"));
    const auto b = onComplete.Add(New("B"));
    onComplete.Add(New("C"));
    onComplete.Start();
    // A failure is not what this mode waits for, so it only makes room for C. B's completion then
    // stops C and is reported with B as the cause.
    a->Fail();
    EXPECT_THAT(Journal(), ElementsAre("start A", "start B", "start C"));
    b->Finish();
    EXPECT_THAT(Journal(), ElementsAre("stop C", "complete B"));
    EXPECT_FALSE(onComplete.IsRunning());

    // D completes inside its own Start, so E starts at once, and its error ends the run with F
    // still queued. Nothing else was running, hence no stop entry.
    auto& onError = Make(1, TaskQueueMode::StopOnError);
    onError.Add(New("D", Job::Report::Complete));
    onError.Add(New("E", Job::Report::Error));
    onError.Add(New("F"));
    onError.Start();
    EXPECT_THAT(Journal(), ElementsAre("start D", "start E", "error E"));
    EXPECT_EQ(onError.QueuedTasks(), 1);
}

TEST_F(Queue, ForgottenTasksReportToNobody) {
    auto& queue = Make(2, TaskQueueMode::RunAll);
    const auto a = queue.Add(New("A"));
    const auto b = queue.Add(New("B"));
    queue.Add(New("C"));
    queue.Start();
    // Removing a running task stops it and gives its place to C straight away.
    queue.Remove(b);
    EXPECT_THAT(Journal(), ElementsAre("start A", "start B", "stop B", "start C"));

    queue.Clear();
    EXPECT_THAT(Journal(), ElementsAre("stop A", "stop C"));
    a->Finish();
    EXPECT_THAT(Journal(), IsEmpty());
    // Clear empties the queue without ending its run, so a task added later starts immediately.
    EXPECT_TRUE(queue.IsRunning());
    queue.Add(New("D"));
    EXPECT_THAT(Journal(), ElementsAre("start D"));

    // This copy keeps the job alive after the queue is destroyed. The job's late report must then
    // reach neither the queue nor its listener.
    const auto running = queue.GetRunningTasks();
    this->queue.reset();
    running.front()->Finish();
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_THROW(Make(1, TaskQueueMode::RunAll).Add(nullptr), std::invalid_argument);

    // Cleared while a task's report is on its way, the queue does not take that report for its last one.
    auto& cleared = Make(1, TaskQueueMode::RunAll);
    const auto e = New("E");
    // Connected before Add, so it is called ahead of the queue's own handler. The queue is already
    // empty when it learns of E's completion, and no final report follows.
    e->Complete.Add({*this, &Queue::ClearQueue, "ClearQueue"});
    cleared.Add(e);
    cleared.Add(New("F"));
    cleared.Start();
    e->Finish();
    EXPECT_THAT(Journal(), ElementsAre("start E", "stop E"));
    EXPECT_TRUE(cleared.IsRunning());
    EXPECT_EQ(cleared.TaskCount(), 0);
}

} // namespace
