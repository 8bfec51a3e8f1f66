#pragma once

#include "engine/core/Errors.h"
#include "framework/utils/tasks/ITask.h"
#include "framework/utils/tasks/TaskQueueMode.h"

#include <algorithm>
#include <chrono>
#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace Vantoru::Common {

/// Runs up to a set number of tasks at a time, front of the queue first. It owns no thread: the tasks run however
/// they run and report through the callbacks that the queue attaches to them while they run. A task may report, or
/// call the queue, from inside its `Start` or `Stop`; one that outlives its queue reports to nobody.
template <class TTask>
    requires std::derived_from<TTask, ITask<TTask>>
class TaskQueue {
public:
    using TaskPtr = std::shared_ptr<TTask>;

    /// One task at a time, in mode `RunAll`.
    TaskQueue() : TaskQueue(1, TaskQueueMode::RunAll) {}
    /// Starts stopped; fewer than one thread counts as one.
    TaskQueue(int maxThreads, TaskQueueMode mode) : _maxThreads(std::max(maxThreads, 1)), _mode(mode) {}
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;
    virtual ~TaskQueue() {
        for (const TaskPtr& task : _runningTasks) {
            Detach(*task);
        }
    }

    /// With the finishing task in mode `StopOnComplete`; with none when the queue has run dry.
    Tarnwick::Common::MulticastDelegate<TaskPtr> Complete;
    /// With the failing task in mode `StopOnError`.
    Tarnwick::Common::MulticastDelegate<TaskPtr> Error;

    void Start() {
        if (!_running) {
            _running = true;
            Fill();
        }
    }

    /// Starts no more tasks; those that run go on, and their reports still count.
    void Stop() { _running = false; }

    /// Stops the running tasks, in start order, without hearing from them again, and the queue. Waiting tasks stay.
    void StopImmediately() {
        _running = false;
        for (const TaskPtr& task : ForgetRunning()) {
            task->Stop();
        }
    }

    /// Drops the waiting tasks and stops the running ones. Whether the queue runs stays as it was.
    void Clear() {
        _queuedTasks.clear();
        for (const TaskPtr& task : ForgetRunning()) {
            task->Stop();
        }
    }

    virtual TaskPtr Add(TaskPtr task) {
        Require(task);
        _queuedTasks.push_back(task);
        Fill();
        return task;
    }

    virtual TaskPtr AddFront(TaskPtr task) {
        Require(task);
        _queuedTasks.insert(_queuedTasks.begin(), task);
        Fill();
        return task;
    }

    /// A running task is stopped and its slot filled again. One that the queue does not hold is ignored.
    void Remove(const TaskPtr& task) {
        Require(task);
        if (const auto waiting = std::ranges::find(_queuedTasks, task); waiting != _queuedTasks.end()) {
            _queuedTasks.erase(waiting);
        } else if (TakeOutOfRunning(*task)) {
            task->Stop();
            Fill();
        }
    }

    std::vector<TaskPtr> GetRunningTasks() const { return _runningTasks; }

    /// The running tasks, then the waiting ones.
    std::vector<TaskPtr> GetAllTasks() const {
        std::vector<TaskPtr> all = _runningTasks;
        all.insert(all.end(), _queuedTasks.begin(), _queuedTasks.end());
        return all;
    }

    int TaskCount() const { return RunningTasks() + QueuedTasks(); }
    int RunningTasks() const { return static_cast<int>(_runningTasks.size()); }
    int QueuedTasks() const { return static_cast<int>(_queuedTasks.size()); }
    bool IsRunning() const { return _running; }

    /// Milliseconds of the system's tick count, below 2^31, at the index of each running task.
    const std::vector<int>& GetRunningTasksTimeStart() const { return _runningTasksTimeStart; }

protected:
    virtual void OnTaskComplete(TTask& task) { HandleReport(task, TaskQueueMode::StopOnComplete, Complete); }

private:
    static void Require(const TaskPtr& task) {
        if (!task) {
            throw ArgumentNullError("task");
        }
    }

    static int TickCount() {
        constexpr std::int64_t Below31Bits = 0x7FFFFFFF;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() & Below31Bits);
    }

    Tarnwick::Common::Delegate<TTask&> CompleteHandler() {
        return {*this, &TaskQueue::OnTaskComplete, "OnTaskComplete"};
    }

    Tarnwick::Common::Delegate<TTask&> ErrorHandler() { return {*this, &TaskQueue::OnTaskError, "OnTaskError"}; }

    void OnTaskError(TTask& task) { HandleReport(task, TaskQueueMode::StopOnError, Error); }

    void Detach(TTask& task) {
        task.Complete.Remove(CompleteHandler());
        task.Error.Remove(ErrorHandler());
    }

    /// Empties the running lists, with the queue's callbacks detached, and hands back what they held.
    std::vector<TaskPtr> ForgetRunning() {
        std::vector<TaskPtr> running = std::exchange(_runningTasks, {});
        _runningTasksTimeStart.clear();
        for (const TaskPtr& task : running) {
            Detach(*task);
        }
        return running;
    }

    /// False for a task that does not run.
    bool TakeOutOfRunning(TTask& task) {
        const auto running =
            std::ranges::find_if(_runningTasks, [&](const TaskPtr& each) { return each.get() == &task; });
        if (running == _runningTasks.end()) {
            return false;
        }
        Detach(task);
        const auto index = running - _runningTasks.begin();
        _runningTasks.erase(running);
        _runningTasksTimeStart.erase(_runningTasksTimeStart.begin() + index);
        return true;
    }

    void HandleReport(TTask& task, TaskQueueMode stoppingMode,
                      const Tarnwick::Common::MulticastDelegate<TaskPtr>& raise) {
        // The shared pointer keeps the task alive while the queue lets go of it.
        const auto held = std::ranges::find_if(_runningTasks, [&](const TaskPtr& each) { return each.get() == &task; });
        if (held == _runningTasks.end()) {
            return;
        }
        const TaskPtr reporting = *held;
        TakeOutOfRunning(task);
        if (_mode == stoppingMode) {
            StopImmediately();
            raise.Invoke(reporting);
        } else {
            Fill();
        }
    }

    void Fill() {
        while (_running) {
            if (!_queuedTasks.empty() && RunningTasks() < _maxThreads) {
                StartNext();
            } else if (_runningTasks.empty()) {
                _running = false;
                Complete.Invoke(nullptr);
                return;
            } else {
                return;
            }
        }
    }

    void StartNext() {
        const TaskPtr task = _queuedTasks.front();
        _queuedTasks.erase(_queuedTasks.begin());
        task->Complete.Add(CompleteHandler());
        task->Error.Add(ErrorHandler());
        _runningTasks.push_back(task);
        _runningTasksTimeStart.push_back(TickCount());
        task->Start();
    }

    std::vector<TaskPtr> _queuedTasks;
    std::vector<TaskPtr> _runningTasks;
    std::vector<int> _runningTasksTimeStart;
    bool _running = false;
    int _maxThreads;
    TaskQueueMode _mode;
};

} // namespace Vantoru::Common
