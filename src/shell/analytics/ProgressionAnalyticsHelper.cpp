/*
 * Reports level starts, wins and failures to the platform's analytics service. The three Level
 * functions differ only in the status they hand to Send, which does the numbering, the reporting
 * and the optional log line. The log switch is kept in run state, so a change applies from the
 * next event on.
 */
#include "shell/analytics/ProgressionAnalyticsHelper.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/platform/Platform.h"

namespace Vantoru::Pellworth::Analytics::ProgressionAnalyticsHelper::Track {

using Engine::ProgressionStatus;

namespace {

struct Settings {
    bool logToConsole = true;
};

// Level 0 goes out as "1". The level is widened before the addition, so 2147483647 becomes
// 2147483648 instead of overflowing.
void Send(ProgressionStatus status, int level) {
    // Wide enough for the last level's successor.
    const std::int64_t number = std::int64_t{level} + 1;
    Engine::Platform::Current().analytics->SendProgression(status, std::to_string(number));
    if (LogToConsole()) {
        Engine::Log::Info("[GA]: {} -> {}", Engine::EnumName(status), number);
    }
}

} // namespace

bool LogToConsole() {
    return Engine::RunState<Settings>().logToConsole;
}

void SetLogToConsole(bool log) {
    Engine::RunState<Settings>().logToConsole = log;
}

void LevelStart(int level) {
    Send(ProgressionStatus::Start, level);
}

void LevelCompleted(int level) {
    Send(ProgressionStatus::Complete, level);
}

void LevelFailed(int level) {
    Send(ProgressionStatus::Fail, level);
}

} // namespace Vantoru::Pellworth::Analytics::ProgressionAnalyticsHelper::Track
