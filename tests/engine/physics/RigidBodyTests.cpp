/*
 * Sets up small scenes from JSON, runs the engine for some simulated time and compares where
 * bodies end up with values worked out by hand. Each test has an engine of its own. Crates are
 * boxes with sides of 1, so one that lies on the ground has its centre at 0.5. The last test moves
 * a character controller, which acts at once and needs no time to pass.
 */
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/physics/BodyTweens.h"
#include "engine/physics/CharacterController.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

/// Its top is at y = 0.
constexpr std::string_view Ground = R"({"layer": "Ground", "components": {"RigidBody": {"kinematic": true},
    "BoxCollider": {"size": [100, 1, 100], "center": [0, -0.5, 0]}}})";

// `body` is a whole JSON object, braces included, with the fields of the RigidBody; the default
// sets none.
Handle<RigidBody> Crate(Harness& engine, Vec3 at, std::string_view body = "{}") {
    const auto crate = engine.Spawn(
        fmt::format(R"({{"layer": "Debris", "components": {{"BoxCollider": {{}}, "RigidBody": {}}}}})", body));
    crate->GetTransform().SetPosition(at);
    return crate->GetComponent<RigidBody>();
}

Vec3 PositionOf(Handle<Component> component) {
    return component->GetTransform().Position();
}

TEST(RigidBody, RestsOnTheGroundUntilItsCollisionsEnd) {
    Harness engine;
    engine.Spawn(Ground);
    const std::array crates{Crate(engine, {0, 3, 0}), Crate(engine, {3, 3, 0}), Crate(engine, {6, 3, 0}),
                            Crate(engine, {9, 3, 0})};
    // Lands on the first crate, and comes to rest at 0.5 + 1 = 1.5.
    const auto stacked = Crate(engine, {0, 4.5F, 0});
    engine.Seconds(2);
    EXPECT_THAT(crates, Each(ResultOf([](auto crate) { return PositionOf(crate).y; }, FloatNear(0.5F, 0.05F))));
    EXPECT_NEAR(PositionOf(stacked).y, 1.5F, 0.05F);

    // Four ways to end a contact: the object goes, the body stops detecting, the collider is
    // disabled, or the layer changes to one that the ground doesn't hold. Bodies at rest must
    // notice each of them.
    Destroy(crates[0]->Owner());
    crates[1]->SetDetectsCollisions(false);
    crates[2]->GetComponent<Collider>()->SetEnabled(false);
    crates[3]->Owner().SetLayer(Layers::Index("Unit"));
    engine.Seconds(1);

    EXPECT_NEAR(PositionOf(stacked).y, 0.5F, 0.05F);
    // Skips the destroyed crate. The others fall freely for one second, 9.81 / 2 = 4.9 down from
    // 0.5.
    for (const auto crate : std::span(crates).subspan(1)) {
        EXPECT_NEAR(PositionOf(crate).y, 0.5F - 9.81F / 2, 0.2F);
    }
}

TEST(RigidBody, StandsOnTheCollidersOfItsChildrenWhereverTheyMove) {
    Harness engine;
    engine.Spawn(Ground);
    // The only collider belongs to the child. Its underside is 2 + 0.5 below the body, which
    // therefore rests at 2.5, and at 1.5 once the foot is moved up. The foot stands 2 to the side,
    // so a centre of mass at the body's origin would tip it over.
    const auto stool = engine.Spawn(R"({"position": [0, 3, 0], "components": {"RigidBody": {}},
        "children": [{"name": "Foot", "position": [2, -2, 0], "components": {"BoxCollider": {}}}]})");
    engine.Seconds(1);
    EXPECT_LT(glm::distance(stool->GetTransform().Position(), Vec3(0, 2.5F, 0)), 0.05F);

    stool->Find("Foot")->GetTransform().SetLocalPosition({2, -1, 0});
    engine.Seconds(1);
    EXPECT_LT(glm::distance(stool->GetTransform().Position(), Vec3(0, 1.5F, 0)), 0.05F);
}

TEST(RigidBody, AForceActsForOneStepAndNotAlongALockedAxis) {
    Harness engine;
    const auto crate = Crate(engine, {}, R"({"mass": 2, "lockedPosition": {"y": true}})");
    crate->SetVelocity({0, 5, 1});
    // Acts for one step of 0.02 s: 100 / 2 * 0.02 = 1 along x. Along y the lock cancels the force,
    // the gravity and the velocity set above.
    crate->AddForce({100, 100, 0});

    engine.Seconds(1);

    EXPECT_LT(glm::distance(crate->Velocity(), Vec3(1, 0, 1)), 1e-3F);
    EXPECT_LT(glm::distance(PositionOf(crate), Vec3(1, 0, 1)), 0.05F);
}

TEST(RigidBody, AnExplosionThrowsBodiesUpAndAwayAndFadesWithDistance) {
    Harness engine;
    constexpr std::string_view Weightless = R"({"gravity": false})";
    const auto near = Crate(engine, {1.5F, 0, 0}, Weightless);
    const auto far = Crate(engine, {-2.5F, 0, 0}, Weightless);
    const auto beyond = Crate(engine, {0, 0, 4}, Weightless);
    far->SetLockedRotation(AxisSet::All());
    for (const auto crate : {near, far, beyond}) {
        // The force fades with the distance to the surface of the box. The near one is 1 away and
        // gets 300 * (1 - 1/3) * 0.02 = 4, the far one is 2 away and gets 2, and the third is 3.5
        // away, outside the radius of 3. The last argument lifts the direction, hence the 3 in the
        // expected vectors.
        crate->AddExplosionForce(300, {}, 3, 3);
    }

    engine.Seconds(0.2);

    EXPECT_LT(glm::distance(near->Velocity(), glm::normalize(Vec3(1.5F, 3, 0)) * 4.0F), 0.01F);
    EXPECT_LT(glm::distance(far->Velocity(), glm::normalize(Vec3(-2.5F, 3, 0)) * 2.0F), 0.01F);
    EXPECT_EQ(beyond->Velocity(), Vec3(0));
    // Only the crate that is free to turn is set spinning.
    EXPECT_GT(Math::Angle(near->GetTransform().Rotation(), {}), 10);
    EXPECT_LT(Math::Angle(far->GetTransform().Rotation(), {}), 0.1F);
}

TEST(RigidBody, InterpolationMovesEvenlyEvenWhileTheTransformIsTurnedByHand) {
    Harness engine;
    const auto crate = Crate(engine, {}, R"({"gravity": false, "interpolates": true})");
    crate->SetVelocity({6, 0, 0});
    engine.Frames(3);

    for (int frame = 0; frame < 12; ++frame) {
        const float before = PositionOf(crate).x;
        crate->GetTransform().SetEulerAngles({0, frame * 10, 0});
        engine.Frame();
        // A speed of 6 is 0.1 in a frame of 1/60 s. Physics steps of 0.02 s shown as they are
        // would give 0.12 in most frames and nothing in others.
        EXPECT_NEAR(PositionOf(crate).x - before, 0.1F, 1e-3F);
        EXPECT_LT(Math::Angle(crate->GetTransform().Rotation(), Math::FromEuler({0, frame * 10, 0})), 0.1F);
    }
}

TEST(RigidBody, AKinematicMoveCarriesWhatStandsOnItAndSettingTheTransformDoesNot) {
    Harness engine;
    const auto ground = engine.Spawn(Ground)->GetComponent<RigidBody>();
    const auto crate = Crate(engine, {0, 0.5F, 0});
    engine.Seconds(0.5);

    // A jump has no speed, so friction has nothing to pass on and the crate stays where it is.
    ground->GetTransform().SetPosition({-1, 0, 0});
    engine.Seconds(0.5);
    EXPECT_NEAR(PositionOf(crate).x, 0, 0.01F);

    Tweens::MoveX(ground, 1, 2);
    engine.Seconds(3);
    EXPECT_EQ(PositionOf(ground), Vec3(1, 0, 0));
    // The ground travels 2, from -1 to 1. The crate began at 0 and may slip a little, but can't be
    // carried much further than that.
    EXPECT_THAT(PositionOf(crate).x, AllOf(Gt(1), Lt(2.1F)));
}

TEST(RigidBody, TheSameFallEndsTheSameWay) {
    const auto fall = [] {
        Harness engine;
        engine.Spawn(Ground);
        std::vector<Handle<RigidBody>> crates;
        for (int i = 0; i < 8; ++i) {
            // Each crate is a little to the side of the one below, so they strike each other on
            // landing.
            crates.push_back(Crate(engine, Vec3(0.3F, 1.2F, 0.1F) * static_cast<float>(i + 1)));
        }
        engine.Seconds(2);
        std::vector<Vec3> positions;
        std::ranges::transform(crates, std::back_inserter(positions), PositionOf);
        return positions;
    };

    // Compares without tolerance: two separate engines must agree to the last bit.
    EXPECT_EQ(fall(), fall());
}

TEST(CharacterController, SlidesAlongFloorsAndWallsAndWalksThroughTriggers) {
    Harness engine;
    engine.Spawn(Ground);
    engine.Spawn(R"({"position": [3, 0, 0], "components": {"BoxCollider": {"size": [0.2, 10, 50]}}})");
    engine.Spawn(R"({"position": [1, 0, 0], "components": {"BoxCollider": {"size": [0.2, 10, 50], "trigger": true}}})");
    const auto walker = engine.Add<CharacterController>();
    walker->GetTransform().SetPosition({0, 2, 0});

    // One move meets everything: the trigger at x = 1 is passed, the wall's face at 2.9 stops the
    // walker half a unit short, at 2.4, the floor stops it at a height of 1, and the way along z
    // is covered in full.
    walker->Move({10, -5, 4});
    EXPECT_LT(glm::distance(PositionOf(walker), Vec3(2.4F, 1, 4)), 0.03F);
    EXPECT_TRUE(walker->IsGrounded());

    walker->Move({1, 1, 0});
    EXPECT_FALSE(walker->IsGrounded());
}

} // namespace
