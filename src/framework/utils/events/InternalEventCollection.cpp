/*
 * Keeps one listener list for each event code and drops a list as soon as it is empty. Invoke
 * relies on this: finding an entry is enough to know that the code has a listener.
 */
#include "framework/utils/events/InternalEventCollection.h"

#include "framework/logging/VantoruLog.h"

namespace Vantoru::Utils {

void InternalEventCollection::AddListener(int code, const EventListener& listener) {
    // The first listener of a code creates its entry.
    m_Events[code].AddListener(listener);
}

void InternalEventCollection::RemoveListener(int code, const EventListener& listener) {
    if (InternalEvent* event = m_Events.Find(code)) {
        event->RemoveListener(listener);
        // An entry left empty would make Invoke report a delivery that reached nobody.
        if (event->IsEmpty()) {
            m_Events.Remove(code);
        }
    }
}

bool InternalEventCollection::Invoke(int code, const EventParams& args) const {
    const InternalEvent* event = m_Events.Find(code);
    if (!event) {
        return false;
    }
    // The listeners may change this table; the event keeps its own list for the delivery.
    event->Invoke(args);
    // Reached only when no listener threw.
    return true;
}

void InternalEventCollection::PrintListenersFor(int code) const {
    if (const InternalEvent* event = m_Events.Find(code)) {
        event->PrintListeners();
    } else {
        VantoruLog::LogErrorFormat("No listeners for event with code {0}", code);
    }
}

void InternalEventCollection::Clear() {
    for (auto& [code, event] : m_Events) {
        event.RemoveAllListeners();
    }
    m_Events.Clear();
}

} // namespace Vantoru::Utils
