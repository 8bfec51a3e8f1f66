#include "playthrough/GameFixture.h"

using namespace Testing;

namespace {

class Captures : public GameTest {};

TEST_F(Captures, Lobby) {
    engine.Seconds(0.35);
    engine.SavePng("/tmp/rest5-loading.png");
    StartUp();
    engine.SavePng("/tmp/rest5-lobby.png");
    engine.Tap("Settings/Gear");
    engine.Seconds(0.2);
    engine.SavePng("/tmp/rest5-settings.png");
}

} // namespace
