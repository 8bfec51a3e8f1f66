/*
 * Tries out a smoothing function whose velocity argument carries its state from one call to the
 * next, over many frames and at its limits.
 */
#include "engine/core/Math.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

TEST(SmoothDamp, SettlesOnTheTargetWithoutOvershootAndNoStepChangesNothing) {
    float velocity = 0;
    float position = 0;
    float highest = 0;
    // Two seconds, or twenty smoothing times.
    for (int frame = 0; frame < 120; ++frame) {
        position = Math::SmoothDamp(position, 100, velocity, 0.1F, 1.0F / 60);
        highest = std::max(highest, position);
    }
    EXPECT_NEAR(position, 100, 0.01F);
    EXPECT_LE(highest, 100);

    velocity = 5;
    EXPECT_EQ(Math::SmoothDamp(3, 100, velocity, 0.1F, 0), 3);
    EXPECT_EQ(velocity, 5) << "a frame of no length divides by nothing";
    EXPECT_NEAR(Math::SmoothDamp(3, 100, velocity, 0, 1.0F / 60), 100, 0.01F) << "no smoothing time all but jumps";
    EXPECT_TRUE(std::isfinite(velocity));
}

TEST(SmoothDamp, KeepsToTheSpeedLimit) {
    float velocity = 0;
    const float position = Math::SmoothDamp(0, 1000, velocity, 0.5F, 0.1F, 10);
    // The bound is the speed limit times the smoothing time, 10 * 0.5 = 5, however far the target.
    EXPECT_LE(position, 10 * 0.5F);
    EXPECT_GT(position, 0);
}

} // namespace
