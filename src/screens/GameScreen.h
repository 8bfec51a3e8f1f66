#pragma once

#include "gui/core/controllers/GuiController.h"

namespace Vantoru::Pellworth::Gui {

/// The screen of a running round.
class GameScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(GameScreen);
};

} // namespace Vantoru::Pellworth::Gui
