/*
 * Places spheres, boxes and capsules and checks who is told of whom when a trigger is touched.
 * Every listening object adds a line such as "B<U", meaning that B heard of U, to one list in the
 * fixture. A step runs the physics once, hands the list over and empties it, so an expectation
 * covers that step alone. Order matters in most of them. The last test asks for overlaps directly,
 * without a step.
 */
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

// Fragments of the "components" object, without braces around them, as `Place` supplies those.
constexpr std::string_view Trigger = R"("SphereCollider": {"trigger": true})";
constexpr std::string_view Solid = R"("SphereCollider": {})";

class Triggers : public Test {
protected:
    Handle<SceneObject> Place(std::string_view name, std::string_view layer, std::string_view components,
                              Vec3 at = {}) {
        const auto object = engine.Spawn(fmt::format(R"({{"layer": "{}", "components": {{{}}}}})", layer, components));
        object->SetName(std::string(name));
        object->GetTransform().SetPosition(at);
        Listen(object);
        return object;
    }

    void Listen(Handle<SceneObject> object) {
        // Names are read when the contact is reported, so an object may be renamed after it has
        // subscribed.
        Physics::TriggerEntered(*object)
            .Subscribe([this, object](Handle<Collider> other) {
                _heard.push_back(object->Name() + '<' + other->Owner().Name());
            })
            .AddTo(*object);
    }

    /// Who heard of whom in one physics step.
    std::vector<std::string> Step() {
        // A frame as long as a physics step makes for one step.
        engine.Frame(Time::PhysicsStepLength);
        return std::exchange(_heard, {});
    }

    Harness engine;

private:
    std::vector<std::string> _heard;
};

TEST_F(Triggers, BothSidesHearOnceOfEachNewContact) {
    const auto bullet = Place("B", "Bullet", Trigger, {5, 0, 0});
    const auto unit = Place("U", "Unit", Solid);
    const auto entered = ElementsAre("B<U", "U<B");
    EXPECT_THAT(Step(), IsEmpty());

    // Two radii of 0.5 reach across 0.9. Moving closer afterwards is still the same contact and is
    // not reported again.
    bullet->GetTransform().SetPosition({0.9F, 0, 0});
    EXPECT_THAT(Step(), entered);
    bullet->GetTransform().SetPosition({0, 0, 0});
    EXPECT_THAT(Step(), IsEmpty());

    bullet->GetTransform().SetPosition({3, 0, 0});
    EXPECT_THAT(Step(), IsEmpty());
    // Nothing moves here; the larger radius alone makes contact, as 2.6 + 0.5 is more than 3.
    unit->GetComponent<SphereCollider>()->SetRadius(2.6F);
    EXPECT_THAT(Step(), entered);

    // Crowd and Bullet don't meet, so the contact ends, and returning to the old layer counts as a
    // new one.
    unit->SetLayer(Layers::Index("Crowd"));
    EXPECT_THAT(Step(), IsEmpty());
    unit->SetLayer(Layers::Index("Unit"));
    EXPECT_THAT(Step(), entered);
}

TEST_F(Triggers, APooledObjectComesBackWithoutContacts) {
    const auto bullet = Place("B", "Bullet", Trigger);
    Place("U", "Unit", Solid);
    Step();

    bullet->SetActive(false);
    bullet->SetActive(true);

    // The contact is reported anew although no step ran while the bullet was off. U now comes
    // first, because the bullet was switched on last.
    EXPECT_THAT(Step(), ElementsAre("U<B", "B<U"));
}

TEST_F(Triggers, ContactsComeInTheOrderOfSwitchingOnAndOnlyWhileBothSidesAreThere) {
    Place("First", "Crowd", Trigger, {0.5F, 0, 0});
    Place("Second", "Crowd", Trigger, {-0.5F, 0, 0});
    const auto point = Place("Point", "Bonus", Trigger);
    const auto doomed = Place("Doomed", "Bonus", Trigger, {1, 0, 0});
    Physics::TriggerEntered(*point)
        .Subscribe([&](Handle<Collider>) {
            // Switched off and on again, Point loses its contact with Second for this step, and
            // the destroyed object is not reported to First. The exception comes last, and must
            // reach the error log without stopping the step.
            point->SetActive(false);
            point->SetActive(true);
            DestroyImmediate(doomed);
            throw std::runtime_error("taken");
        })
        .AddTo(*point);

    // Point's own entry is there because `Place` subscribed before the handler that throws.
    EXPECT_THAT(Step(), ElementsAre("First<Point", "Point<First"));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("taken")));
}

TEST_F(Triggers, ABodyHearsOfItsCollidersButNotOfTheirTouchingEachOther) {
    const auto trap = engine.Spawn(R"({"components": {"RigidBody": {"kinematic": true}, "SphereCollider": {}},
        "children": [{"name": "Blade", "components": {"BoxCollider": {"size": [6, 1, 1], "trigger": true}}}]})");
    trap->SetName("Trap");
    Listen(trap);
    Listen(trap->Find("Blade"));
    Place("U", "Unit", Solid, {0, 0, 3});
    const auto body = trap->GetComponent<RigidBody>();
    EXPECT_THAT(Step(), IsEmpty());

    // The blade reaches 3 to either side along x. A quarter turn lays it along z, into the unit at
    // 3. The body hears of it as well as its child, while the sphere and the blade of the same
    // body, which overlap all along, are not reported.
    body->TurnTo(Math::FromEuler({0, 90, 0}));
    EXPECT_THAT(Step(), ElementsAre("Blade<U", "Trap<U", "U<Blade"));

    body->SetDetectsCollisions(false);
    EXPECT_THAT(Step(), IsEmpty());
    body->SetDetectsCollisions(true);
    // Detecting again makes the contact new for all three listeners.
    EXPECT_THAT(Step(), SizeIs(3));
}

TEST_F(Triggers, AScatteredFieldGivesExactlyThePairsOfAPlainSearch) {
    RandomSource random(7);
    std::vector<Handle<SceneObject>> objects;
    for (int i = 0; i < 150; ++i) {
        const Vec3 at{random.Range(-6.0F, 6.0F), random.Range(-1.0F, 1.0F), random.Range(-6.0F, 6.0F)};
        objects.push_back(
            Place(std::to_string(i), std::array{"Default", "Unit", "Bullet"}[i % 3], i % 2 ? Trigger : Solid, at));
    }
    // Positions that are not numbers, or are huge, must neither produce contacts nor upset the
    // search for the others.
    Place("Lost", "Bullet", Trigger, Vec3(std::numeric_limits<float>::quiet_NaN()));
    Place("Far", "Bullet", Trigger, Vec3(1e30F));

    std::vector<std::string> expected;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (std::size_t j = i + 1; j < objects.size(); ++j) {
            // At least one of the two must be a trigger, which the odd ones are. Objects of the
            // same layer meet only in Default: 1 and 4 are both Unit and never count, while 0 and
            // 3 may.
            if ((i % 2 || j % 2) && (i % 3 == 0 || i % 3 != j % 3) &&
                glm::distance(objects[i]->GetTransform().Position(), objects[j]->GetTransform().Position()) < 1) {
                expected.insert(expected.end(), {fmt::format("{}<{}", i, j), fmt::format("{}<{}", j, i)});
            }
        }
    }
    // Guards against a scatter so thin that the comparison would prove little.
    ASSERT_GT(expected.size(), 50U);
    // Compares the order too: pairs come by the earlier placed object, then by the later one.
    EXPECT_EQ(Step(), expected);
}

TEST_F(Triggers, AnOverlapSphereSeesTheExactShapesAsTheyAreNow) {
    const auto box = Place("Box", "Debris", R"("BoxCollider": {"center": [0, 0, 5]})");
    const auto capsule = Place("Capsule", "Unit", R"("CapsuleCollider": {"radius": 0.5, "height": 4})");
    box->GetTransform().SetLocalScale({4, 1, 2});
    box->GetTransform().SetEulerAngles({0, 90, 0});
    const auto isFound = [](Handle<SceneObject> object, Vec3 center, LayerMask layers = LayerMask::All()) {
        // Equality with a list of one also demands that the other object is not found.
        return Physics::OverlapSphere(center, 0.5F, layers) == std::vector{object->GetComponent<Collider>()};
    };

    // Scaled and turned, the box is centred at x = 10 and spans 9 to 11 in x and -2 to 2 in z.
    // This centre is 0.4 from its face. The next is 0.4 off in both directions, 0.57 from the
    // edge, and misses with its radius of 0.5.
    EXPECT_TRUE(isFound(box, {11.4F, 0, 1.9F}));
    EXPECT_FALSE(isFound(box, {11.4F, 0, 2.4F}));
    EXPECT_TRUE(isFound(capsule, {0, 2.4F, 0}));
    EXPECT_TRUE(isFound(capsule, {0, 0, 0}));
    // The upper cap is centred at 1.5, and this point is 1.13 away from it, more than the two
    // radii together. A box around the capsule would have been touched.
    EXPECT_FALSE(isFound(capsule, {0.8F, 2.3F, 0}));
    EXPECT_FALSE(isFound(capsule, {0, 0, 0}, LayerMask::Of(box->Layer())));
}

} // namespace
