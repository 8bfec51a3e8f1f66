/*
 * Runs MCamera in small spawned scenes and checks its orthographic sizing, its timed moves and its
 * refusal to register without a camera. Each test builds its own Harness, so no scene or manager
 * carries over. The moves are routines that advance only while the engine's time is stepped.
 */
#include "engine/render/Camera.h"
#include "shell/ShellFixture.h"
#include "shell/managers/MCamera.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Vantoru::Pellworth::AppManagers;
using namespace testing;

namespace {

// The reference is 1080x1920 at size 10, half a width of 10 * 1080 / 1920 = 5.625 units. Keeping
// that on 1080x2340 takes 5.625 * 2340 / 1080 = 12.1875, and on 1200x1600 it takes 7.5, so a wider
// screen shrinks the size.
TEST(MCamera, KeepsTheReferenceWidthVisibleWhenAsked) {
    struct Case {
        glm::ivec2 screen;
        bool adapt;
        float size;
    };
    const Case cases[] = {
        {{1080, 2340}, true, 12.1875F},
        {{1080, 1920}, true, 10},
        {{1200, 1600}, true, 7.5F},
        {{1080, 2340}, false, 10},
    };
    for (const auto& [screen, adapt, size] : cases) {
        Harness engine({.registerTypes = Game::RegisterTypes, .screenSize = screen});
        const auto camera = engine.Spawn(fmt::format(R"({{"components": {{
            "Camera": {{"orthographic": true, "orthographicSize": 10}},
            "MCamera": {{"_mainCamera": ".", "_applyReferenceOrthographicSize": {}}}}}}})",
                                                     adapt));
        EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->OrthographicSize(), size) << screen.x << "x" << screen.y;
    }
}

TEST(MCamera, ItsTransformIsTheMainCamerasAndTheRigMovesOverTime) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    const auto scene = engine.Spawn(R"({"children": [
        {"name": "Rig", "position": [0, 0, 0]},
        {"name": "Eye", "position": [1, 2, 3], "components": {"Camera": {},
            "MCamera": {"_mainCamera": ".", "_camT": "../Rig"}}}]})");
    const auto manager = scene->Find("Eye")->GetComponent<MCamera>();
    const auto rig = scene->Find("Rig");
    // CamT() gives the main camera's transform although _camT names the Rig; the Rig is what the
    // routines below move.
    EXPECT_EQ(&*manager->CamT(), &scene->Find("Eye")->GetTransform());

    manager->StartRoutine(manager->LerpMoveTo({0, 0, 10}, 1));
    manager->StartRoutine(manager->LerpLookTo(Axis::Right, 1));
    // Half of a one-second move over 10 units is 5, and the tolerance allows for whole frames. The
    // next 0.6 seconds pass the end, where the position must be exact.
    engine.Seconds(0.5);
    EXPECT_NEAR(rig->GetTransform().Position().z, 5, 0.2);
    engine.Seconds(0.6);
    EXPECT_EQ(rig->GetTransform().Position(), Vec3(0, 0, 10));
    EXPECT_TRUE(Math::Approximately(rig->GetTransform().Forward(), Axis::Right));
}

TEST(MCamera, WithoutAMainCameraItDoesNotRegister) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    engine.Spawn(R"({"components": {"MCamera": {}}})");

    EXPECT_THAT(engine.TakeErrors(), ElementsAre(EndsWith("[CameraManager]: Main camera is not stated")));
    EXPECT_FALSE(Tarnwick::Common::ManagersCore::Managers::Resolve<MCamera>());
}

} // namespace
