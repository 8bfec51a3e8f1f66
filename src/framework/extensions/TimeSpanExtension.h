#pragma once

#include "engine/async/StreamAwaiter.h"
#include "engine/reactive/Streams.h"
#include "framework/Namespaces.h"

#include <chrono>

namespace Tarnwick::Common::Extensions::TimeSpanExtension {

using Seconds = std::chrono::duration<double>;
/// 100 ns each.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// `co_await GetAwaiter(0.5s)` resumes after that much game time, and never within the same frame.
inline Observable<> GetAwaiter(Seconds span) {
    return Streams::Timer(span.count());
}

} // namespace Tarnwick::Common::Extensions::TimeSpanExtension

namespace Ombrix::Extensions {
namespace TimeSpanExtension = Tarnwick::Common::Extensions::TimeSpanExtension;
}
