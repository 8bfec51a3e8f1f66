/*
 * Runs the example scene and checks the systems in it through their log lines, a counter and the
 * position of an orbiting object. Two systems share one command and take turns handling it,
 * depending on whether a marker component is enabled. The clock matters in each test, as the
 * second system needs about two seconds to initialise, another reports an object after five
 * seconds, and the rotation is measured against elapsed time.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/RegisterTypes.h"
#include "framework/ecs/examples/components/CExampleComponent1.h"
#include "framework/ecs/examples/components/CExampleComponent2.h"
#include "framework/ecs/examples/components/CExampleComponent3.h"
#include "framework/ecs/examples/components/CRotatingThing.h"
#include "framework/ecs/examples/systems/ESExampleOnEntitySystem2.h"
#include "framework/ecs/examples/systems/ESRotatingThing.h"
#include "support/Harness.h"
#include "support/Matchers.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Ombrix::Examples::Components;
using namespace Ombrix::Examples::Systems;
using namespace Testing;
using namespace testing;

namespace {

struct EcsExamples : Test {
    // Keeps the lines whose prefix marks them as written by an example system, so that other log
    // output of the engine cannot upset the exact comparisons. Taking the log empties it, and each
    // call covers what happened since the last.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines = engine.TakeLog();
        std::erase_if(lines,
                      [](const std::string& line) { return !line.starts_with("[ES") && !line.starts_with("[CS"); });
        return lines;
    }

    Harness engine{{.registerTypes = Tarnwick::Common::RegisterTypes, .firstScene = "EcsExamples"}};
    // Initialised after the harness, which loads the scene this search runs on.
    Handle<SceneObject> thing = Scene::Current().FindComponent<CExampleComponent1>()->Owner();
};

TEST_F(EcsExamples, TheExcludedMarkerDecidesWhichSystemCountsTheCommand) {
    engine.Frame();
    EXPECT_THAT(Lines(), ElementsAre("[ESExampleOnEntitySystem1]: system initialization finished",
                                     "[ESExampleOnEntitySystem2]: system initialization started",
                                     "[ESExampleOnEntitySystem1]: Thing was registered"));
    const auto command = thing->GetComponent<CExampleComponent1>();
    const auto counter = thing->GetComponent<CExampleComponent2>();
    command->ExampleRC.Execute();
    // The first system holds the object while the marker is enabled, and it adds one for a
    // command.
    EXPECT_EQ(counter->ExampleIntProperty, 1);

    engine.Seconds(2);
    EXPECT_THAT(Lines(), ElementsAre("[ESExampleOnEntitySystem2]: system initialization finished"));
    // Disabling the marker hands the object from the first system to the second at the end of the
    // next frame. The second must be initialised by then, hence the two seconds before.
    thing->GetComponent<CExampleComponent3>()->Disable();
    engine.Frame();
    EXPECT_THAT(Lines(), ElementsAre("[ESExampleOnEntitySystem1]: Thing was unregistered",
                                     "[ESExampleOnEntitySystem2]: Thing was registered"));
    command->ExampleRC.Execute();
    command->ExampleRC.Execute();
    // The second system subtracts one for each command: 1 - 1 - 1 = -1.
    EXPECT_EQ(counter->ExampleIntProperty, -1);

    // Switching the counter off and on resets its value, even though no frame passes in between.
    counter->Disable();
    counter->Enable();
    EXPECT_EQ(counter->ExampleIntProperty, 0);
    // Adds to the two seconds above, which brings the object past five seconds since it was
    // registered.
    engine.Seconds(3);
    EXPECT_THAT(Lines(), Contains("[CSExampleOnComponentSystem]: Thing was registered 5 second ago"));
}

TEST_F(EcsExamples, AComponentReleasedEarlyIsNeverReportedLater) {
    engine.Seconds(1);
    // Released after one second. The run then goes on to six seconds, beyond the moment the report
    // would have been due.
    thing->GetComponent<CExampleComponent1>()->Disable();
    engine.Seconds(5);
    EXPECT_THAT(Lines(), Not(Contains(HasSubstr("5 second ago"))));
}

TEST_F(EcsExamples, BothRotatingSystemsRunHalfACirclePerSecond) {
    const auto orbiter = Scene::Current().FindComponent<CRotatingThing>();
    engine.Frame();
    // The orbit has its centre at (1, 1) and a radius of 2, so it starts at (3, 1) and half a
    // circle leads to (-1, 1). The tolerance allows for the turn made within a few frames.
    EXPECT_THAT(orbiter->GetTransform().Position(), Near(Vec3(3, 1, 0), 0.2F));
    engine.Seconds(1);
    EXPECT_THAT(orbiter->GetTransform().Position(), Near(Vec3(-1, 1, 0), 0.2F));

    // The entity system starts the angle again, and from then on both turn it.
    Scene::Current().FindComponent<ESExampleOnEntitySystem2>()->Owner().AddComponent<ESRotatingThing>();
    EXPECT_THAT(orbiter->GetTransform().Position(), Near(Vec3(3, 1, 0), 0.1F));
    // Two systems at half a circle a second make a full one together, so a quarter of a second is
    // 90 degrees and ends at (1, 3). One system alone would reach just 45 degrees.
    engine.Seconds(0.25);
    EXPECT_THAT(orbiter->GetTransform().Position(), Near(Vec3(1, 3, 0), 0.2F));
}

TEST(EcsExampleSystem, MissesTheSystemItRequires) {
    Harness engine({.registerTypes = Tarnwick::Common::RegisterTypes});
    engine.Add<ESExampleOnEntitySystem2>();
    engine.Frame();
    // Long enough to run past the initialisation of the system. The missing requirement is
    // expected to be reported twice in that time, with the same text.
    engine.Seconds(2.1);
    const std::string missing = "<b>[ESExampleOnEntitySystem2]:</b> Missing required system! EntitySystem = "
                                "Ombrix.Examples.Systems.ESExampleOnEntitySystem2; requiredSystem = "
                                "Ombrix.Examples.Systems.ESExampleOnEntitySystem1";
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(missing, missing));
}

} // namespace
