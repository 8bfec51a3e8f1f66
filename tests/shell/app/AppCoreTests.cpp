/*
 * Checks two parts of the start-up: that AppCore reports itself initialized without a quality
 * manager, and that the gameplay systems are in the shared container in a set order. The tests
 * differ in the types they register, the first taking only those of the gui and the shell, the
 * second the whole game's.
 */
#include "Game.h"
#include "framework/ecs/SystemsContainer.h"
#include "gui/RegisterTypes.h"
#include "shell/RegisterTypes.h"
#include "shell/app/AppCore.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Testing;
using Vantoru::Pellworth::AppCores::AppCore;

namespace {

TEST(AppCore, AMainSceneWithoutAQualityManagerStillFinishesItsStartUp) {
    // Without the gameplay's systems, which would wait for the level.
    Harness engine({.registerTypes = [](Engine::TypeRegistry& types) {
        Vantoru::Gui::RegisterTypes(types);
        Vantoru::Pellworth::RegisterTypes(types);
    }});
    engine.Spawn(R"({"components": {"AppCore": {}}})");
    engine.Frames(2);

    EXPECT_TRUE(AppCore::AppInitialized().Value());
}

} // namespace

namespace {

TEST(AppCore, TheLoadHookAddsTheNineGameplaySystemsInTheirFixedOrder) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    std::vector<std::string> added;
    // Nothing is spawned and no frame is run first, so creating the harness with the game's types
    // must be enough to fill the container.
    for (const Engine::Handle<Ombrix::Core::BaseSystem> system :
         Ombrix::Core::SystemsContainer::Instance()->Owner().GetComponents<Ombrix::Core::BaseSystem>()) {
        added.emplace_back(system->Type().FullName());
    }

    // ElementsAre compares order and number too, so a system that is added, dropped or moved fails
    // the test.
    EXPECT_THAT(added, testing::ElementsAre(
                           "Vantoru.Tressel.Systems.CSEnvironment", "Vantoru.Tressel.Systems.CSTimer",
                           "Vantoru.Corvane.Systems.CSBonusesPoints", "Vantoru.Corvane.Systems.CSBotsController",
                           "Vantoru.Corvane.Systems.CSBulletsController", "Vantoru.Corvane.Systems.CSCrowd",
                           "Vantoru.Corvane.Systems.CSInputHandling", "Vantoru.Corvane.Systems.CSTrapsController",
                           "Vantoru.Corvane.Systems.CSUnitsInteraction"));
}

} // namespace
