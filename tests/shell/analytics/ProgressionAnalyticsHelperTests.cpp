/*
 * Checks that level events go to analytics.jsonl and, unless switched off, to the log as well,
 * with levels passed from zero and reported from one.
 */
#include "Game.h"
#include "shell/analytics/ProgressionAnalyticsHelper.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <limits>

using namespace Testing;
using namespace testing;

namespace Track = Vantoru::Pellworth::Analytics::ProgressionAnalyticsHelper::Track;

namespace {

TEST(ProgressionAnalytics, ReportsLevelsFromOneAndLogsThemUnlessAskedNotTo) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    Track::LevelStart(0);
    Track::LevelCompleted(4);
    // One more than the largest int, so the sum needs a wider type.
    Track::LevelFailed(std::numeric_limits<int>::max());
    EXPECT_THAT(engine.TakeLog(), ElementsAre("[GA]: Start -> 1", "[GA]: Complete -> 5", "[GA]: Fail -> 2147483648"));

    Track::SetLogToConsole(false);
    Track::LevelStart(1);
    EXPECT_THAT(engine.TakeLog(), IsEmpty());
    // The fourth event is in the file although the log stayed empty.
    EXPECT_EQ(engine.DataFolder().Read("analytics.jsonl"), R"({"status": "Start", "progression": "1"}
{"status": "Complete", "progression": "5"}
{"status": "Fail", "progression": "2147483648"}
{"status": "Start", "progression": "2"}
)");

    // The switch is off at this point, so the restart has to turn it back on.
    engine.Restart();
    EXPECT_TRUE(Track::LogToConsole());
}

} // namespace
