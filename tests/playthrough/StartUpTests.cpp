#include "Game.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Testing;
using namespace testing;

namespace {

TEST(StartUp, AHealthyRunPrintsNothing) {
    Harness engine({.registerTypes = Game::RegisterTypes, .firstScene = Game::FirstScene});
    engine.Seconds(3);
    engine.Quit();

    EXPECT_THAT(engine.Console(), IsEmpty());
}

} // namespace
