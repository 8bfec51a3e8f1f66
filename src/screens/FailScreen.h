#pragma once

#include "gui/core/controllers/GuiController.h"

namespace Vantoru::Pellworth::Gui {

/// The result of a lost round; continuing returns to the lobby.
class FailScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(FailScreen);
};

} // namespace Vantoru::Pellworth::Gui
