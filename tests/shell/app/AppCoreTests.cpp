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
