/*
 * Holds the arguments in an immutable shared list, so that copying a pack for each listener does
 * not copy the arguments.
 */
#include "framework/utils/events/EventParams.h"

#include "framework/logging/VantoruLog.h"

namespace Vantoru::Utils {

const EventParams& EventParams::Empty() {
    static const EventParams empty;
    return empty;
}

EventParams::EventParams(std::vector<std::any> args)
    : m_Args(std::make_shared<const std::vector<std::any>>(std::move(args))) {}

const std::any& EventParams::operator[](int position) const {
    // A negative position turns into a huge unsigned one, so -1 also throws.
    return m_Args->at(static_cast<std::size_t>(position));
}

void EventParams::ReportOutOfRange(std::uint32_t index) const {
    VantoruLog::LogErrorFormat("Index is {0} but args count is {1}", index, Count());
}

} // namespace Vantoru::Utils
