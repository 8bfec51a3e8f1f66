#pragma once

namespace Engine {

/// The time by which frames are paced.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment; never runs backwards.
    virtual double Now() const = 0;
    virtual void SleepUntil(double moment) = 0;
};

class SystemClock final : public Clock {
public:
    double Now() const override;
    void SleepUntil(double moment) override;
};

} // namespace Engine
