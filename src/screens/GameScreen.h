#pragma once

#include "gui/core/controllers/GuiController.h"

#include <memory>

namespace Tarnwick::Common::Modules::Input {
struct CInput;
}

namespace Vantoru::Pellworth::AppManagers {
class MCamera;
class MConfig;
class MGame;
class MWorld;
} // namespace Vantoru::Pellworth::AppManagers

namespace Vantoru::Pellworth::Gui {

/// The screen of a running round. It takes what the round's views need when it is shown.
class GameScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(GameScreen);

protected:
    Task<> Init() override;

private:
    Handle<AppManagers::MWorld> _world;
    Handle<AppManagers::MCamera> _cam;
    Handle<AppManagers::MGame> _game;
    Handle<AppManagers::MConfig> _config;
    std::shared_ptr<Tarnwick::Common::Modules::Input::CInput> _input;
};

} // namespace Vantoru::Pellworth::Gui
