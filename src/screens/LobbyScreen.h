#pragma once

#include "gui/core/controllers/GuiController.h"

namespace Engine {
class Button;
}

#include <memory>

namespace Vantoru::Gui {
struct CGUI;
}

namespace Vantoru::Pellworth::AppManagers {
class MData;
class MGame;
} // namespace Vantoru::Pellworth::AppManagers

namespace Vantoru::Pellworth::Gui {

class LevelToggle;
class SpecialButton;

/// The screen between rounds: the level strip, the play button and the way to the skins.
class LobbyScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(LobbyScreen);

public:
    /// Shows the block of strip-length levels that holds `level`, with that one current.
    static void RenewLevelStrip(const std::vector<Handle<LevelToggle>>& toggles, int level);

protected:
    Task<> Init() override;

private:
    Handle<Button> collectionBtn;
    /// Only a development build shows it; it opens the developer panel.
    Handle<Button> devPanelBtn;
    Handle<SpecialButton> playBtn;
    /// In display order; may be empty.
    std::vector<Handle<LevelToggle>> levelToggles;

    Handle<AppManagers::MGame> _game;
    Handle<AppManagers::MData> _data;
    std::shared_ptr<Vantoru::Gui::CGUI> _gui;
};

} // namespace Vantoru::Pellworth::Gui
