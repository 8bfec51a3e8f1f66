#pragma once

#include "gui/core/controllers/GuiController.h"

namespace Vantoru::Pellworth::Gui {

/// The skins collection, which the lobby opens over itself.
class CollectionScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(CollectionScreen);
};

} // namespace Vantoru::Pellworth::Gui
