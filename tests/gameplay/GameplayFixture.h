#pragma once

#include "Game.h"
#include "engine/scene/Scene.h"
#include "framework/managers/Managers.h"
#include "gameplay/components/CCrowdInfo.h"
#include "gameplay/components/CPlayerInputHandlingInfo.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/components/LevelData.h"
#include "shell/managers/MData.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MWorld.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Testing {

/// The game's managers, the gameplay systems and a level of the game's own, without the screens.
class GameplayFixture {
public:
    explicit GameplayFixture(std::uint64_t seed = 1)
        : engine({.registerTypes = Game::RegisterTypes, .firstScene = "GameplayRound", .seed = seed}) {
        AwaitManagers();
    }

    /// Starts again on the same data and content folders.
    void Restart() {
        engine.Restart();
        AwaitManagers();
    }

    template <class T>
    Engine::Handle<T> Get() const {
        return Tarnwick::Common::ManagersCore::Managers::Resolve<T>();
    }

    /// Places the saved level and lets its entities register.
    Engine::Handle<Vantoru::Pellworth::DataContainers::LevelData> Load(int levelIndex = 0) {
        Get<Vantoru::Pellworth::AppManagers::MData>()->Level.SetValue(levelIndex);
        auto loading = Get<Vantoru::Pellworth::AppManagers::MWorld>()->LoadLevel();
        engine.Frames(2);
        return Level();
    }

    Engine::Handle<Vantoru::Pellworth::DataContainers::LevelData> Level() const {
        return Get<Vantoru::Pellworth::AppManagers::MWorld>()->CurrentLevel.Value();
    }

    std::vector<Engine::Handle<Vantoru::Corvane::Components::CCrowdInfo>> Crowds() const {
        return Level()->CrowdsList().Items();
    }

    Engine::Handle<Vantoru::Corvane::Components::CCrowdInfo> Player() const {
        for (const auto crowd : Crowds()) {
            if (crowd->GetComponent<Vantoru::Corvane::Components::CPlayerInputHandlingInfo>()) {
                return crowd;
            }
        }
        return {};
    }

    /// Units that see nobody, so that only what a test does hurts them.
    void Disarm() const {
        for (const auto crowd : Crowds()) {
            for (const auto unit : crowd->Units) {
                unit->attackRadius = 0;
            }
        }
    }

    Vantoru::Pellworth::AppManagers::MGame& Game() const { return *Get<Vantoru::Pellworth::AppManagers::MGame>(); }

    Harness engine;

private:
    void AwaitManagers() {
        EXPECT_TRUE(
            engine.RunUntil([this] { return static_cast<bool>(Get<Vantoru::Pellworth::AppManagers::MGame>()); }));
    }
};

} // namespace Testing
