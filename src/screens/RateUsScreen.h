#pragma once

#include "gui/core/controllers/GuiController.h"

namespace Vantoru::Pellworth::Gui {

/// The rate-the-app dialog.
class RateUsScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(RateUsScreen);
};

} // namespace Vantoru::Pellworth::Gui
