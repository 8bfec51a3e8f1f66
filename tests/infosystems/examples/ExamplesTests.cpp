/*
 * Runs two example scenes and checks them through their log lines alone. Infos and systems log
 * when their enabling starts and ends, when infos come and go, and on updates, so the order and
 * time of the lines show how they work together. Reading the log empties it, so each check sees
 * only the lines since the previous one.
 */
#include "infosystems/RegisterTypes.h"
#include "infosystems/examples/ExampleInfo1.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

using Tarnwick::Common::InfoSystems::Example::ExampleInfo1;

struct InfoExamples : Test {
    /// The lines that start with `prefix`, logged since the last call.
    std::vector<std::string> LinesOf(std::string_view prefix) {
        std::vector<std::string> lines;
        // Lines with another prefix are taken from the log too and are lost to later calls, so a
        // test that needs several kinds of line from one period must read them with a common
        // prefix.
        for (std::string& line : engine.TakeLog()) {
            if (line.starts_with(prefix)) {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }

    Harness engine{{.registerTypes = Tarnwick::Common::InfoSystems::RegisterTypes, .firstScene = "InfoExamples"}};
};

// The info's enabling ends by 2.05 s and the system's between 2.95 and 3.05 s. The info is thus
// ready first but stays unannounced until the system is, and no update line comes before that.
TEST_F(InfoExamples, TheSystemAnnouncesWaitingInfosWhenItsEnablingEnds) {
    EXPECT_THAT(LinesOf("["), ElementsAre("[ExampleInfo1]: ExampleInfo1 started enabling.",
                                          "[ExampleSystem]: ExampleSystem started enabling."));

    engine.Seconds(2.05);
    EXPECT_THAT(LinesOf("["), ElementsAre("[ExampleInfo1]: ExampleInfo1 is enabled."));

    engine.Seconds(0.9);
    EXPECT_THAT(LinesOf("["), IsEmpty());
    engine.Seconds(0.1);
    const std::vector<std::string> lines = LinesOf("[ExampleSystem]");
    ASSERT_THAT(lines, SizeIs(Ge(4U)));
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 3),
                ElementsAre("[ExampleSystem]: ExampleSystem is enabled.",
                            "[ExampleSystem]: new info2 with FloatProperty=1.5 registered.",
                            "[ExampleSystem]: new info1 with IntProperty=7 registered. (First)"));
    EXPECT_THAT(lines, Contains("[ExampleSystem]: on update actions on 1 of infos1 and 1 of infos2."));
    EXPECT_THAT(lines, Contains("[ExampleSystem]: on fixed update actions on 1 of infos1 and 1 of infos2."));

    Scene::Current().FindComponent<ExampleInfo1>()->SetEnabled(false);
    // The removal is logged within the disabling call, before another frame runs.
    EXPECT_THAT(LinesOf("[ExampleSystem]"), ElementsAre("[ExampleSystem]: info1 with IntProperty=7 was removed."));
    engine.Frame();
    EXPECT_THAT(LinesOf("[ExampleSystem]: on update"),
                ElementsAre("[ExampleSystem]: on update actions on 0 of infos1 and 1 of infos2."));
}

// The info is switched off at 1 s, halfway through its enabling, and the log is read at 4 s, when
// the system's enabling is over too.
TEST_F(InfoExamples, AnInfoDisabledWhileEnablingIsNeverAnnounced) {
    engine.Seconds(1);
    Scene::Current().FindComponent<ExampleInfo1>()->SetEnabled(false);
    engine.Seconds(3);

    const std::vector<std::string> lines = LinesOf("[Example");
    EXPECT_THAT(lines, Contains("[ExampleSystem]: on update actions on 0 of infos1 and 1 of infos2."));
    EXPECT_THAT(lines, Contains("[ExampleInfo1]: ExampleInfo1 is enabled.")) << "its enabling runs to its end";
    // The text occurs in both the registration and the removal line, so neither may be there.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("info1 with"))));
}

// Builds its own engine because it needs another first scene than the fixture's. A single frame
// has to be enough for the registrations and the counts.
TEST(InfoCounts, SystemsWithoutAnEnablingStepCountFromTheirFirstCall) {
    Harness engine({.registerTypes = Tarnwick::Common::InfoSystems::RegisterTypes, .firstScene = "InfoCounts"});
    engine.Frame();

    EXPECT_THAT(engine.TakeLog(),
                IsSupersetOf({"[ExampleSystem2]: new info3 of Third with floatProperty=0.5 registered.",
                              "[ExampleSystem2]: new info5 of Fifth with intProperty=5 registered.",
                              "\t [EMIS1] -> info1count=0;",
                              "\t [EMIS] -> info1count=0; info2count=0; info3count=1; info4count=1; info5count=1;"}));
}

} // namespace
