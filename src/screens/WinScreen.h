#pragma once

#include "gui/core/controllers/GuiController.h"

namespace Vantoru::Pellworth::Gui {

/// The result of a won round, with its reward; continuing returns to the lobby.
class WinScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(WinScreen);
};

} // namespace Vantoru::Pellworth::Gui
