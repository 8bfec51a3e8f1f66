#pragma once

#include "framework/extensions/TimeSpanExtension.h"

namespace Tarnwick::Common {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A calendar moment as its clock shows it.
struct DateTime {
    using Ticks = Extensions::TimeSpanExtension::Ticks;

    /// 1 January 1970, 00:00.
    static constexpr Ticks UnixEpoch{621'355'968'000'000'000};
    /// The last tick of the year 9999.
    static constexpr Ticks MaxTicks{3'155'378'975'999'999'999};

    /// In the device's time zone.
    static DateTime Now();

    /// An unspecified time is taken as local.
    DateTime ToUniversalTime() const;
    /// An unspecified time is taken as universal.
    DateTime ToLocalTime() const;

    /// The kind in the top two bits and the ticks below them; for a local time, those of the universal time.
    std::int64_t Pack() const;
    /// Throws `std::out_of_range` for ticks beyond the calendar.
    static DateTime Unpack(std::int64_t packed);

    bool operator==(const DateTime&) const = default;

    /// Since 1 January of the year 1, 00:00.
    Ticks ticks{0};
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace Tarnwick::Common
