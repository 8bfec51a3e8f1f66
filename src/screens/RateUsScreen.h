#pragma once

#include "gui/core/controllers/GuiController.h"

namespace Engine {
class Button;
}

namespace Vantoru::Pellworth::Gui {

/// The rate-the-app dialog. Rating opens the store page of the running application and closes the dialog.
class RateUsScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(RateUsScreen);

public:
    /// The authored address with "{0}" replaced by the application's identifier.
    std::string StorePage() const;

protected:
    Task<> Init() override;

private:
    Handle<Button> backButton;
    Handle<Button> rateUsButton;
    /// The store page; "{0}" stands for the application's identifier.
    std::string _storeUrl = "market://details?id={0}";
};

} // namespace Vantoru::Pellworth::Gui
