#pragma once

#include "Game.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "framework/managers/Managers.h"
#include "support/Harness.h"
#include "support/Screens.h"

#include <gmock/gmock.h>

namespace Testing {

/// The whole game on its real content, from the loading scene on.
class GameTest : public testing::Test {
protected:
    explicit GameTest(HarnessSettings settings = {}) : engine(WithGame(std::move(settings))) {}

    template <class T>
    static Engine::Handle<T> Get() {
        return Tarnwick::Common::ManagersCore::Managers::Resolve<T>();
    }

    /// Runs until the loading screen has gone and the lobby takes taps.
    void StartUp();
    void Restart() {
        engine.Restart();
        StartUp();
    }

    /// Taps PLAY and waits for the round to start.
    void Play();
    /// Ends the round as the gameplay would, and waits for the result screen.
    void Win();
    void Lose();
    /// Taps CONTINUE and waits until the lobby takes taps again.
    void Continue();

    /// The lines of "analytics.jsonl", one event each.
    std::vector<std::string> Analytics() const;

    Harness engine;

private:
    static HarnessSettings WithGame(HarnessSettings settings) {
        settings.registerTypes = Game::RegisterTypes;
        settings.firstScene = Game::FirstScene;
        return settings;
    }
};

} // namespace Testing
