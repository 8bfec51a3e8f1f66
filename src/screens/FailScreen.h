#pragma once

#include "gui/core/controllers/GuiController.h"

namespace Vantoru::Pellworth::AppManagers {
class MGame;
}

namespace Vantoru::Pellworth::Gui {

class SpecialButton;

/// The result of a lost round; continuing returns to the lobby on the same level.
class FailScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(FailScreen);

protected:
    Task<> Init() override;

private:
    Handle<SpecialButton> continueBtn;
    Handle<AppManagers::MGame> _game;
};

} // namespace Vantoru::Pellworth::Gui
