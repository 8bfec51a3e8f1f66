#pragma once

#include "framework/utils/Delegate.h"
#include "framework/utils/events/EventParams.h"

namespace Vantoru::Utils {

using EventListener = Tarnwick::Common::Delegate<EventParams>;

/// The listeners of one event code, called in the order added; one added twice is called twice.
class InternalEvent {
public:
    int ListenerCount() const { return static_cast<int>(m_Event.Count()); }
    bool IsEmpty() const { return m_Event.Empty(); }

    void AddListener(const EventListener& listener) { m_Event.Add(listener); }
    /// The most recently added occurrence.
    void RemoveListener(const EventListener& listener) { m_Event.Remove(listener); }
    void RemoveAllListeners() { m_Event.Clear(); }

    /// Each listener gets a copy of `args`. One that throws ends the delivery, and the exception goes on to the caller.
    void Invoke(const EventParams& args) const { m_Event.Invoke(args); }

    /// "<declaring type>.<method>" for each listener.
    std::vector<std::string> ListenerNames() const;
    /// Writes `ListenerNames` as error lines.
    void PrintListeners() const;

private:
    Tarnwick::Common::MulticastDelegate<EventParams> m_Event;
};

} // namespace Vantoru::Utils
