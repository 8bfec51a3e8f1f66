#pragma once

#include "engine/reactive/Subject.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Engine {

/// Observers that wait for a moment in game time or in real time. Those that are not due cost a frame nothing.
class TimerQueue {
public:
    TimerQueue() = default;
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;
    ~TimerQueue();

    void Once(ObserverPtr<Unit> observer, double seconds, TimeMode mode);
    void Repeat(ObserverPtr<Unit> observer, double period, TimeMode mode);

    /// Fires what is due and was not set in this frame: the earliest first, ties in the order of setting.
    void Fire();

private:
    struct Timer {
        double due = 0;
        std::uint64_t order = 0;
        std::int64_t setInFrame = 0;
        std::optional<double> period;
        ObserverPtr<Unit> observer;
    };

    static bool IsLater(const Timer& a, const Timer& b);
    std::vector<Timer>& Heap(TimeMode mode) { return _heaps[static_cast<std::size_t>(mode)]; }
    void Set(ObserverPtr<Unit> observer, double due, std::optional<double> period, TimeMode mode);
    void Push(Timer timer, TimeMode mode);
    void Fire(TimeMode mode);

    std::array<std::vector<Timer>, 2> _heaps;
    std::uint64_t _nextOrder = 0;
};

/// The sources behind `Streams` and `Wait`, which the frame loop drives.
struct Scheduler {
    static Scheduler& Current();

    Subject<> frame;
    Subject<> physicsStep;
    Subject<> physicsStepEnded;
    Subject<> endOfFrame;
    TimerQueue timers;
    TimerQueue waits;
};

} // namespace Engine
