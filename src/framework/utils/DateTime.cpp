#include "framework/utils/DateTime.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace Tarnwick::Common {

namespace {

constexpr int KindShift = 62;
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << KindShift) - 1;
constexpr DateTime::Ticks Day = std::chrono::days(1);

/// How far the device's time zone is ahead of universal time at that universal time.
DateTime::Ticks ZoneOffset(DateTime::Ticks universal) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(universal - DateTime::UnixEpoch).count();
    std::tm local{};
    tzset();
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

/// The second look-up corrects the first where the offset changes between the two readings of the clock.
DateTime::Ticks UniversalOf(DateTime::Ticks local) {
    return local - ZoneOffset(local - ZoneOffset(local));
}

DateTime WithinCalendar(DateTime::Ticks ticks, DateTimeKind kind) {
    return {std::clamp(ticks, DateTime::Ticks(0), DateTime::MaxTicks), kind};
}

} // namespace

DateTime DateTime::Now() {
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime{UnixEpoch + sinceEpoch, DateTimeKind::Utc}.ToLocalTime();
}

DateTime DateTime::ToUniversalTime() const {
    return kind == DateTimeKind::Utc ? *this : WithinCalendar(UniversalOf(ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateTimeKind::Local ? *this : WithinCalendar(ticks + ZoneOffset(ticks), DateTimeKind::Local);
}

std::int64_t DateTime::Pack() const {
    const Ticks stored = kind == DateTimeKind::Local ? UniversalOf(ticks) : ticks;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(stored.count()) & TicksMask) |
                                     static_cast<std::uint64_t>(kind) << KindShift);
}

DateTime DateTime::Unpack(std::int64_t packed) {
    Ticks stored(static_cast<std::uint64_t>(packed) & TicksMask);
    const bool local = packed < 0;
    // East of Greenwich the first hours of the calendar lie before zero in universal time, and wrap round.
    if (local && stored > Ticks(TicksMask) - Day) {
        stored -= Ticks(TicksMask + 1);
    }
    if (stored > (local ? MaxTicks + Day : MaxTicks)) {
        throw std::out_of_range("The packed date and time is beyond the calendar");
    }
    return local ? DateTime{stored, DateTimeKind::Utc}.ToLocalTime()
                 : DateTime{stored, static_cast<DateTimeKind>(packed >> KindShift)};
}

} // namespace Tarnwick::Common
