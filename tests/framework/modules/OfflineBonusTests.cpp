/*
 * Checks how the time away, the rate and the config turn into an offline bonus, with device uptime
 * serving as the clock. The fixture starts the device ten days up, so last-play times several days
 * back still lie above zero. Calculator spawns a configured component from JSON and resolves it,
 * and the amounts come back through callbacks passed to Execute, which have run by the time
 * Execute returns.
 */
#include "engine/core/Lifetime.h"
#include "framework/RegisterTypes.h"
#include "framework/modules/Modules.h"
#include "framework/modules/offlinebonus/COfflineBonusX.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common::Modules;
using namespace Tarnwick::Common::Modules::OfflineBonus;
using namespace Testing;
using namespace testing;
using namespace std::chrono_literals;

namespace {

constexpr float Hour = 3600;
constexpr float Day = 24 * Hour;

struct OfflineBonuses : Test {
    std::shared_ptr<COfflineBonusX> Calculator(std::string_view config) {
        engine.Spawn(fmt::format(R"({{"components": {{"OfflineBonusX": {{"_config": {}}}}}}})", config));
        return All().Resolve<COfflineBonusX>();
    }

    static HarnessSettings TenDaysUp() {
        HarnessSettings settings{.registerTypes = Tarnwick::Common::RegisterTypes};
        settings.device.uptime = 10 * 24h;
        return settings;
    }

    Harness engine{TenDaysUp()};
};

TEST_F(OfflineBonuses, GrowWithTheTimeAwayWithinTheirLimits) {
    struct Case {
        const char* config;
        float away;
        float rate;
        float bonus;
    };
    // With the empty config 200 s earns nothing, 301 s at rate 2 earns 602, and five days count as
    // three. A negative rate or a last play in the future gives 0. In the last row half a day is
    // the cap: 43200 s * 0.25 = 10800, which is Day / 8.
    const Case cases[] = {
        {"{}", 200, 2, 0},
        {"{}", 301, 2, 602},
        {"{}", 5 * Day, 1, 3 * Day},
        {"{}", 301, -1, 0},
        {"{}", -50, 1, 0},
        {R"({"limitMaxBonusAmount": true, "maxBonusAmount": 1000})", Hour, 1, 1000},
        {R"({"secondsForGenerateBonus": 0, "maxWaitDays": 0.5})", Day, 0.25F, Day / 8},
    };
    for (const Case& example : cases) {
        const auto calculator = Calculator(example.config);
        const float now = calculator->GetCurrentTime();
        // Starting from -1 tells a callback that delivered 0 from one that never ran.
        float bonus = -1;
        double doubleBonus = -1;
        calculator->GenerateBonus.Execute({now - example.away, example.rate, [&](float amount) { bonus = amount; }});
        calculator->GenerateBonusDouble.Execute(
            {now - example.away, example.rate, [&](double amount) { doubleBonus = amount; }});

        EXPECT_EQ(bonus, example.bonus) << example.config << " " << example.away;
        EXPECT_EQ(doubleBonus, example.bonus) << example.config << " " << example.away;
        // Calculator resolves by type alone, so each case removes its component before the next
        // one is spawned.
        DestroyImmediate(calculator->Target());
    }
}

TEST_F(OfflineBonuses, WithoutALastPlayThereIsNone) {
    const auto calculator = Calculator("{}");
    for (const float lastPlayTime : {0.0F, -1.0F}) {
        calculator->GenerateBonus.Execute({lastPlayTime, 1, [](float amount) { EXPECT_EQ(amount, 0); }});
    }
}

TEST_F(OfflineBonuses, CountWholeSecondsOfUptimeWithHalvesToTheEvenOne) {
    const auto calculator = Calculator("{}");
    // 2.5 s and 3.5 s are ties and go to the even neighbours 2 and 4, while 3.501 s is past the
    // half and simply rounds up.
    const std::pair<std::chrono::milliseconds, float> readings[] = {{2500ms, 2}, {3500ms, 4}, {3501ms, 4}, {0ms, 0}};
    for (const auto& [uptime, seconds] : readings) {
        engine.Device().uptime = uptime;
        EXPECT_EQ(calculator->GetCurrentTime(), seconds);
    }
}

TEST_F(OfflineBonuses, TheExampleLogsTheBonusOnceTheCalculatorIsThere) {
    engine.Spawn(R"({"components": {"OfflineBonusExample": {}}})");
    engine.Frame();
    EXPECT_THAT(engine.TakeLog(), ElementsAre("GenerateBonus controller not initialized."));

    Calculator("{}");
    // The example found no calculator on its first frame. Pausing and resuming makes it try again,
    // now that one exists.
    engine.Send({ApplicationEvent::Paused, ApplicationEvent::Resumed});
    EXPECT_THAT(engine.TakeLog(), ElementsAre("GENERATED BONUS: 32750"));
}

TEST_F(OfflineBonuses, AMissingConfigIsReportedAndTheDefaultsApply) {
    engine.Spawn(R"({"components": {"OfflineBonusX": {}}})");
    float bonus = -1;
    // Last play at 1 s leaves 863999 s away, which the default limit cuts to three days: 259200 *
    // 2 = 518400.
    All().Resolve<COfflineBonusX>()->GenerateBonus.Execute({1, 2, [&](float amount) { bonus = amount; }});

    EXPECT_EQ(bonus, 3 * Day * 2);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("OfflineBonusConfig is not stated")));
}

} // namespace
