#pragma once

#include "Game.h"
#include "engine/content/Content.h"
#include "engine/scene/Instantiate.h"
#include "shell/graphics/QualityManager.h"
#include "support/Harness.h"

namespace Testing {

/// A main camera, the quality manager with its camera for the image-effects pass, and the shader warm-up, on the
/// game's quality configuration unless the test writes another.
class GraphicsFixture {
public:
    /// `qualityConfig` replaces the game's quality configuration.
    explicit GraphicsFixture(HarnessSettings settings = {}, std::optional<std::string> qualityConfig = {})
        : engine(WithGameTypes(std::move(settings))) {
        if (qualityConfig) {
            engine.WriteContent("configs/QualityConfig.json", *qualityConfig);
        }
        Place();
    }

    void Restart() {
        engine.Restart();
        Place();
    }

    Engine::Handle<Engine::SceneObject> Find(std::string_view path) const { return root->Find(path); }

    Harness engine;
    Engine::Handle<Engine::SceneObject> root;
    Engine::Handle<Vantoru::GameGraphics::QualityManager> manager;

private:
    static HarnessSettings WithGameTypes(HarnessSettings settings) {
        settings.registerTypes = Game::RegisterTypes;
        return settings;
    }

    void Place() {
        root = Engine::Instantiate(Engine::Content::LoadTemplate("shell/Graphics.json"));
        manager = root->Find("QualityManager")->GetComponent<Vantoru::GameGraphics::QualityManager>();
    }
};

} // namespace Testing
