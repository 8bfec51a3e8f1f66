#pragma once

#include "engine/content/Describe.h"
#include "engine/ui/widgets/Button.h"
#include "framework/modules/Modules.h"
#include "gui/RegisterTypes.h"
#include "gui/core/controllers/GuiController.h"
#include "gui/core/stack/GuiManager.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Testing::Gui {

/// A screen that counts the taps on its "Play" button and notes what `Init` saw.
class Lobby : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(Lobby);

public:
    int taps = 0;
    int inits = 0;
    /// The width of the screen when `Init` ran.
    float widthAtInit = 0;

protected:
    Engine::Task<> Init() override;
};

/// A screen without animation or canvas.
class Shop : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(Shop);
};

/// A dialog that opens and closes with animator clips.
class Settings : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(Settings);
};

/// A dialog played by the gentle animation.
class Rate : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(Rate);
};

/// A dialog that pops its elements in.
class Reward : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(Reward);
};

/// A dialog that keeps the canvas order of its template.
class Notice : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(Notice);
};

void RegisterTypes(Engine::TypeRegistry& types);

/// The static canvas "Canvas" of tests/fixtures/gui/Gui.json with its stack, pool and fade layer, past its first
/// frame.
class GuiTest : public testing::Test {
protected:
    explicit GuiTest(HarnessSettings settings = {});

    Vantoru::Gui::GuiManager& Stack() const { return *manager; }
    std::shared_ptr<Vantoru::Gui::CGUI> Contract() const;
    /// The names of the root's children that are switched on, in sibling order.
    std::vector<std::string> OnScreen() const;
    /// The types of the stack's entries, bottom first.
    std::vector<std::string> Entries() const;

    Harness engine;
    Engine::Handle<Engine::SceneObject> canvas;
    Engine::Handle<Vantoru::Gui::GuiManager> manager;
};

} // namespace Testing::Gui
