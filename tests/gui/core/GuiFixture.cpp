/*
 * Gives the GUI tests their shared ground: six controller types, their registration, and a fixture
 * that instantiates the canvas template and finds its GuiManager. The engine starts before the
 * template is loaded, with the types already registered, and one frame runs before the manager is
 * looked up. OnScreen and Entries then give two views, the active children in the scene and the
 * stack's own entries, which differ while a closed controller still fades.
 */
#include "gui/core/GuiFixture.h"

#include "engine/content/Content.h"
#include "engine/scene/Instantiate.h"
#include "gui/core/stack/CGUI.h"

namespace Testing::Gui {

using namespace Engine;
using namespace Vantoru::Gui;

ENGINE_DESCRIBE(Lobby, GuiController, "Testing.Gui.Lobby") {}
ENGINE_DESCRIBE(Shop, GuiController, "Testing.Gui.Shop") {}
ENGINE_DESCRIBE(Settings, GuiController, "Testing.Gui.Settings") {}
ENGINE_DESCRIBE(Rate, GuiController, "Testing.Gui.Rate") {}
ENGINE_DESCRIBE(Reward, GuiController, "Testing.Gui.Reward") {}
ENGINE_DESCRIBE(Notice, GuiController, "Testing.Gui.Notice") {}

Task<> Lobby::Init() {
    co_await GuiController::Init();
    ++inits;
    widthAtInit = ThisRectTransform()->Size().x;
    // Init runs again at every show of a reused Lobby, so the subscription is tied to
    // ButtonBindings. One left over from the previous show would count each tap twice.
    Owner().Find("Play")->GetComponent<Button>()->Clicked().Subscribe([this] { ++taps; }).AddTo(ButtonBindings());
}

void RegisterTypes(TypeRegistry& types) {
    Vantoru::Gui::RegisterTypes(types);
    types.Add<Lobby, Shop, Settings, Rate, Reward, Notice>();
}

GuiTest::GuiTest(HarnessSettings settings)
    : engine([&] {
          // Overwrites whatever the caller put in registerTypes; the other settings pass through.
          settings.registerTypes = Gui::RegisterTypes;
          return std::move(settings);
      }()) {
    canvas = Instantiate(Content::LoadTemplate("gui/Gui.json"));
    engine.Frame();
    manager = canvas->GetComponent<GuiManager>();
}

std::shared_ptr<CGUI> GuiTest::Contract() const {
    return Tarnwick::Common::Modules::All().Resolve<CGUI>();
}

std::vector<std::string> GuiTest::OnScreen() const {
    std::vector<std::string> names;
    for (const Handle<Transform> child : canvas->GetTransform().Children()) {
        // The pool and the key listener are standing helpers and are left out. Fade and Modal stay
        // in, because tests check their place among the siblings.
        if (child->Owner().ActiveSelf() && child->Owner().Name() != "GuiPool" &&
            child->Owner().Name() != "BackButtonListener") {
            names.push_back(child->Owner().Name());
        }
    }
    return names;
}

std::vector<std::string> GuiTest::Entries() const {
    std::vector<std::string> names;
    for (const Handle<GuiControllerBase> controller : manager->GetAll([](GuiControllerBase&) { return true; })) {
        names.emplace_back(controller->Type().Name());
    }
    return names;
}

} // namespace Testing::Gui
