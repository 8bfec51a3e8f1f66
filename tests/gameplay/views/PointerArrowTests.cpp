#include "Game.h"
#include "engine/scene/Transform.h"
#include "gameplay/views/PointerArrow.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using Testing::Harness;
using Vantoru::Pellworth::PointerArrow;

namespace {

TEST(PointerArrow, TurnsAnArrowDrawnPointingDownTowardsTheTarget) {
    struct Case {
        Vec2 direction;
        float degrees;
    };
    for (const auto& [direction, degrees] :
         {Case{{1, 0}, -270}, Case{{-1, 0}, -90}, Case{{0, -1}, 0}, Case{{0, 1}, -180}, Case{{0, 0}, 0}}) {
        EXPECT_NEAR(PointerArrow::PointingAngle(direction), degrees, 1e-3) << direction.x << ", " << direction.y;
    }
}

TEST(PointerArrow, GoesToTheBorderWhereTheLineFromTheCentreLeavesItInsetByItsSize) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    // A 1000 x 2000 frame around a 104-unit arrow; the centre point (0.5, 0.45) is at (0, -100).
    const auto frame = engine.Spawn(R"({"components": {"RectTransform": {"size": [1000, 2000]}},
        "children": [{"name": "Arrow", "template": "gui/parts/crowds/PointerArrow.json"}]})");
    const auto arrow = frame->GetComponentInChildren<PointerArrow>();
    ASSERT_TRUE(arrow);
    const Handle<SceneObject> holder(arrow->GetTransform().Child(0).Owner());
    const Vec2 centre{0.5F, 0.45F};
    const auto place = [&](Vec2 target) {
        arrow->SetPointer(true, centre, target);
        return Vec2(arrow->GetTransform().LocalPosition());
    };
    EXPECT_FALSE(holder->ActiveSelf());

    struct Case {
        Vec2 target;
        Vec2 expected;
    };
    for (const auto& [target, expected] : {
             Case{{1.5F, 0.45F}, {396, -100}},     // straight right, onto the right side
             Case{{-0.5F, 0.45F}, {-396, -100}},   // straight left
             Case{{0.5F, 1.5F}, {0, 896}},         // straight up, onto the top
             Case{{0.7F, 1.2F}, {132.8F, 896}},    // up and right, out through the top
             Case{{0.3F, -0.3F}, {-106.13F, -896}} // down and left, out through the bottom
         }) {
        const Vec2 at = place(target);
        EXPECT_NEAR(at.x, expected.x, 0.01) << target.x << ", " << target.y;
        EXPECT_NEAR(at.y, expected.y, 0.01) << target.x << ", " << target.y;
        EXPECT_TRUE(holder->ActiveSelf());
    }

    // The arrow turns in the world's terms, even in a frame that is turned itself.
    frame->GetTransform().SetLocalEulerAngles({0, 0, 30});
    place({1.5F, 0.45F});
    const Transform& pointing = holder->GetTransform().Child(0);
    EXPECT_NEAR(std::abs(glm::dot(pointing.Rotation(), Math::FromEuler({0, 0, -270}))), 1, 1e-5);
    frame->GetTransform().SetLocalEulerAngles({0, 0, 0});

    // On the centre point there is no line to follow, and the arrow stays where it was.
    const Vec2 before = place({1.5F, 0.45F});
    EXPECT_EQ(place(centre), before);
    arrow->SetPointer(false, centre, {1.5F, 0.45F});
    EXPECT_FALSE(holder->ActiveSelf());
}

} // namespace
