/*
 * Turns the listeners of one event into readable names for the log.
 */
#include "framework/utils/events/InternalEvent.h"

#include "framework/logging/VantoruLog.h"

namespace Vantoru::Utils {

std::vector<std::string> InternalEvent::ListenerNames() const {
    std::vector<std::string> names;
    for (const EventListener& listener : m_Event.Listeners()) {
        names.push_back(fmt::format("{0}.{1}", listener.DeclaringType(), listener.MethodName()));
    }
    return names;
}

void InternalEvent::PrintListeners() const {
    // The names are a temporary list, so each line can be moved out. An event without listeners
    // prints nothing.
    for (std::string& line : ListenerNames()) {
        VantoruLog::LogError(std::move(line));
    }
}

} // namespace Vantoru::Utils
