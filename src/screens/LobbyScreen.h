#pragma once

#include "gui/core/controllers/GuiController.h"

namespace Vantoru::Pellworth::Gui {

/// The screen between rounds: the level strip, the play button and the way to the skins.
class LobbyScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(LobbyScreen);
};

} // namespace Vantoru::Pellworth::Gui
