#pragma once

#include "gui/core/controllers/GuiController.h"

namespace Vantoru::Pellworth::Gui {

/// A developer's screen that stays open across the changes between lobby and round.
class CheatsScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(CheatsScreen);
};

} // namespace Vantoru::Pellworth::Gui
