#include "gameplay/views/PointerArrow.h"

#include <gmock/gmock.h>

using Engine::Vec2;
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

} // namespace
