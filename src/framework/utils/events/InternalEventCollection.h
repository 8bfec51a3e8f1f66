#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/utils/events/InternalEvent.h"

namespace Vantoru::Utils {

/// The events of one table, by code. A code has an entry only while it has a listener.
class InternalEventCollection {
public:
    void AddListener(int code, const EventListener& listener);
    void RemoveListener(int code, const EventListener& listener);
    /// False when no listener has the code.
    bool Invoke(int code, const EventParams& args) const;
    void PrintListenersFor(int code) const;
    void Clear();

    const InternalEvent* Find(int code) const { return m_Events.Find(code); }
    bool IsEmpty() const { return m_Events.empty(); }

    auto begin() const { return m_Events.begin(); }
    auto end() const { return m_Events.end(); }

private:
    OrderedMap<int, InternalEvent> m_Events;
};

} // namespace Vantoru::Utils
