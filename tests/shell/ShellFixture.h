#pragma once

#include "Game.h"
#include "engine/content/Content.h"
#include "framework/managers/Managers.h"
#include "support/Harness.h"

namespace Testing {

/// The game's types, with the shell's managers placed on the game's own configuration.
class ShellFixture {
public:
    explicit ShellFixture(HarnessSettings settings = {}) : engine(WithGameTypes(std::move(settings))) {
        PlaceManagers();
    }

    /// Quits, starts again on the same data and places the managers anew.
    void Restart() {
        engine.Restart();
        PlaceManagers();
    }

    template <class T>
    Engine::Handle<T> Get() const {
        return Tarnwick::Common::ManagersCore::Managers::Resolve<T>();
    }

    Harness engine;
    Engine::Handle<Engine::SceneObject> managers;

private:
    static HarnessSettings WithGameTypes(HarnessSettings settings) {
        settings.registerTypes = Game::RegisterTypes;
        return settings;
    }

    void PlaceManagers() { managers = Engine::Instantiate(Engine::Content::LoadTemplate("shell/Managers.json")); }
};

} // namespace Testing
