/*
 * Drags a pointer over a test arena and checks how the character's rigid body and transform
 * respond. The fixture starts the engine on the arena scene and then looks up the character in it.
 * The tests hold a drag, let simulated time pass and compare velocity, facing and position. A drag
 * stays held until Release, so the tests release before they change direction.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/RegisterTypes.h"
#include "gameplay/RegisterTypes.h"
#include "gameplay/mover/CControlledCharacterMovement3D.h"
#include "support/Harness.h"
#include "support/Matchers.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common::Mechanics::ControlledCharacterMovement3D;
using namespace Testing;
using namespace testing;

namespace {

// The harness takes a single registration function, so the framework's types and the game's are
// chained here.
void RegisterTypes(TypeRegistry& types) {
    Tarnwick::Common::RegisterTypes(types);
    Vantoru::Corvane::RegisterTypes(types);
}

struct Mover : Test {
    // Drops the vertical part, so that settling on the floor does not disturb a comparison.
    Vec3 HorizontalVelocity() const {
        const Vec3 velocity = hero->RB->Velocity();
        return {velocity.x, 0, velocity.z};
    }

    /// Holds the pointer `pixels` away from the middle of the screen, in `direction`.
    void DragBy(Vec2 direction, float pixels) {
        const Vec2 middle(540, 960);
        engine.Drag(middle, middle + direction * pixels, 5);
        engine.Seconds(0.2);
    }

    Harness engine{{.registerTypes = RegisterTypes, .firstScene = "MoverArena"}};
    // Initialised after `engine`, in order of declaration, because the lookup needs the scene that
    // the harness has started.
    Handle<CControlledCharacterMovement3D> hero = Scene::Current().FindComponent<CControlledCharacterMovement3D>();
};

TEST_F(Mover, ADragRunsTheBodyOverTheFloorAsSeenThroughTheCamera) {
    engine.Seconds(1);
    const float restingHeight = hero->GetTransform().Position().y;
    EXPECT_NEAR(restingHeight, 1, 0.1);
    EXPECT_TRUE(hero->RB->Interpolates());

    DragBy({1, 0}, 400);
    EXPECT_THAT(HorizontalVelocity(), Near(Vec3(10, 0, 0), 0.01F));
    EXPECT_THAT(hero->GetTransform().Forward(), Near(Vec3(1, 0, 0)));
    const float x = hero->GetTransform().Position().x;
    EXPECT_GT(x, 1);

    engine.Release();
    DragBy({0, 1}, 400);
    EXPECT_THAT(HorizontalVelocity(), Near(Vec3(0, 0, 10), 0.01F));
    EXPECT_NEAR(hero->GetTransform().Position().y, restingHeight, 0.05);

    engine.Release();
    engine.Seconds(0.05);
    EXPECT_THAT(HorizontalVelocity(), Near(Vec3(0), 0.001F));
    const Vec3 stopped = hero->GetTransform().Position();
    engine.Seconds(0.5);
    EXPECT_THAT(hero->GetTransform().Position(), Near(stopped, 0.01F));
}

TEST_F(Mover, SpeedFollowsTheDeflectionTheMultipliersAndTheCap) {
    struct Case {
        float maxVelocity;
        float expected;
    };
    for (const auto [maxVelocity, expected] : {Case{0, 5}, Case{4, 4}}) {
        hero->MaxVelocity = maxVelocity;
        // The multipliers cancel out (2 * 0.5 = 1). A drag of 80 pixels gives (80 - 10) / (150 -
        // 10) = 0.5 of the full speed of 10, so 5. A cap of 4 cuts that to 4, and a cap of 0
        // leaves it alone.
        hero->VelocityMultipliers = {2, 0.5F};
        hero->RotateInMovememntDirection = false;
        const Quat facing = hero->GetTransform().Rotation();
        // Half way between the dead zone of 10 pixels and full deflection at 150.
        DragBy({-1, 0}, 80);
        EXPECT_THAT(HorizontalVelocity(), Near(Vec3(-expected, 0, 0), 0.05F));
        EXPECT_LT(Math::Angle(hero->GetTransform().Rotation(), facing), 0.01F);
        engine.Release();
        engine.Seconds(0.1);
    }
}

TEST_F(Mover, ACharacterThatLeavesStopsAtOnce) {
    DragBy({1, 0}, 400);
    // The pointer is still held, so the stop can only come from disabling the character.
    hero->Disable();
    engine.Frame();
    EXPECT_THAT(HorizontalVelocity(), Near(Vec3(0)));
}

} // namespace
