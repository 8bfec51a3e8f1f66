/*
 * Checks how positions, rotations and sibling order behave in a tree of transforms, and the
 * rotation rules of `Math` beneath them. Trees are spawned from JSON, and the expected world
 * values can be worked out by hand by applying scale, then rotation, then position from the leaf
 * upwards. Rounding is allowed for by `Near`.
 */
#include "engine/core/Errors.h"
#include "support/Harness.h"
#include "support/Matchers.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

TEST(Transform, WorldValuesFollowEveryAncestor) {
    Harness engine;
    const auto top = engine.Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
        "children": [{"name": "A", "children": [{"name": "B", "position": [0, 0, 1]}]}]})");
    Transform& leaf = top->Find("A/B")->GetTransform();
    // The leaf's (0, 0, 1) is doubled, turned to (2, 0, 0) and moved by the top's (1, 0, 0).
    EXPECT_THAT(leaf.Position(), Near(Vec3(3, 0, 0)));
    EXPECT_THAT(leaf.Forward(), Near(Axis::Right));

    const auto version = leaf.WorldVersion();
    top->GetTransform().SetLocalPosition({0, 5, 0});
    // Moves along the leaf's own axes but in world units: from (2, 5, 0) one unit towards +x, not
    // two as the parent's scale would make it.
    leaf.Translate({0, 0, 1});

    EXPECT_THAT(leaf.Position(), Near(Vec3(3, 5, 0)));
    EXPECT_NE(leaf.WorldVersion(), version);
}

TEST(Transform, ReparentingKeepsTheChosenPoseAndTakesOnTheParentsActivity) {
    Harness engine;
    Transform& parent =
        engine.Spawn(R"({"active": false, "position": [4, 0, 0], "rotation": [0, 180, 0], "scale": 2})")
            ->GetTransform();
    Transform& world = engine.Spawn(R"({"position": [0, 0, 2]})")->GetTransform();
    Transform& local = engine.Spawn(R"({"position": [0, 0, 2]})")->GetTransform();

    world.SetParent(parent);
    local.SetParent(parent, KeepPose::Local);
    local.SetAsFirstSibling();

    EXPECT_THAT(world.Position(), Near(Vec3(0, 0, 2)));
    // Keeping the pose cancels the parent's half turn and its scale of 2 as well, so vectors come
    // through unchanged.
    EXPECT_THAT(world.TransformVector({1, 2, 3}), Near(Vec3(1, 2, 3)));
    // With the local pose kept, (0, 0, 2) is doubled and turned to (0, 0, -4), then moved by the
    // parent's (4, 0, 0).
    EXPECT_THAT(local.Position(), Near(Vec3(4, 0, -4)));
    // It was the first child until the other was put before it.
    EXPECT_EQ(world.SiblingIndex(), 1);
    EXPECT_FALSE(world.Owner().ActiveInHierarchy());
    // Hanging an object below its own child would close a loop.
    EXPECT_THROW(parent.SetParent(local), InvalidOperationError);
}

TEST(Transform, AChildThatMovesOnLeavesItsSiblingsInOrder) {
    // Covers the first child, the last and those between, as closing the gap differs for them.
    for (const int leaving : {0, 1, 2, 3, 4}) {
        Harness engine;
        const auto parent = engine.Spawn(R"({"children": [{"name": "0"}, {"name": "1"}, {"name": "2"}, {"name": "3"},
            {"name": "4"}]})");
        Transform& elsewhere = engine.Spawn("{}")->GetTransform();
        parent->Find(std::to_string(leaving))->GetTransform().SetParent(elsewhere);

        std::string left;
        for (int i = 0; i < parent->GetTransform().ChildCount(); ++i) {
            left += parent->GetTransform().Child(i).Owner().Name();
        }
        std::string expected = "01234";
        expected.erase(static_cast<std::size_t>(leaving), 1);
        EXPECT_EQ(left, expected) << "child " << leaving << " moved on";
        EXPECT_EQ(elsewhere.ChildCount(), 1);
    }
}

TEST(Rotations, AreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_THAT(Math::FromEuler({60, 0, 0}) * Axis::Forward, Near(Vec3(0, -0.866F, 0.5F)));
    // Z takes right to up, X takes up to forward and Y takes forward back to right.
    EXPECT_THAT(Math::FromEuler({90, 90, 90}) * Axis::Right, Near(Axis::Right));
    // At 90 degrees about x, the turns about y and z share an axis and can't be told apart; the
    // whole turn has to come back as y.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(350, 0, 270), Vec3(90, 40, 0)}) {
        EXPECT_THAT(Math::ToEuler(Math::FromEuler(angles)), Near(angles, 0.05F));
    }
    EXPECT_NEAR(Math::Angle({}, Math::RotateTowards({}, Math::LookRotation({0, 0, -1}), 30)), 30, 0.01);
}

TEST(Rotations, ZeroAndVerticalDirectionsGiveNoNaN) {
    const Quat turned = Math::FromEuler({0, 45, 0});
    EXPECT_EQ(Math::Normalized(Vec3(0)), Vec3(0));
    // A zero direction says nothing about where to look, so the given rotation is returned.
    EXPECT_EQ(Math::LookRotation(Vec3(0), turned), turned);
    // Looking straight down is parallel to the up axis, whose cross product with the direction is
    // zero.
    EXPECT_THAT(Math::LookRotation(-Axis::Up) * Axis::Forward, Near(-Axis::Up));
}

} // namespace
