#pragma once

#include "gui/core/controllers/GuiController.h"

#include <memory>

namespace Engine {
class Text;
}

namespace Vantoru::Gui {
struct CGUI;
}

namespace Vantoru::Pellworth::AppManagers {
class MConfig;
class MData;
class MGame;
} // namespace Vantoru::Pellworth::AppManagers

namespace Vantoru::Pellworth::Gui {

class SpecialButton;

/// The result of a won round, with the reward that the return to the lobby credits.
class WinScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(WinScreen);

protected:
    Task<> Init() override;

private:
    Handle<Text> rewardText;
    Handle<SpecialButton> continueBtn;

    Handle<AppManagers::MData> _data;
    Handle<AppManagers::MConfig> _config;
    Handle<AppManagers::MGame> _game;
    std::shared_ptr<Vantoru::Gui::CGUI> _gui;
};

} // namespace Vantoru::Pellworth::Gui
