/*
 * Runs the rating dialog: one button closes it, the other builds the store address, opens it on
 * the device and then closes the dialog.
 */
#include "screens/RateUsScreen.h"

#include "engine/content/Describe.h"
#include "engine/platform/Platform.h"
#include "engine/ui/widgets/Button.h"

namespace Vantoru::Pellworth::Gui {

namespace {

constexpr std::string_view IdentifierPlace = "{0}";

} // namespace

ENGINE_DESCRIBE(RateUsScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.RateUsScreen") {
    type.Field("backButton", &RateUsScreen::backButton);
    type.Field("rateUsButton", &RateUsScreen::rateUsButton);
    type.Field("_storeUrl", &RateUsScreen::_storeUrl);
}

std::string RateUsScreen::StorePage() const {
    std::string page = _storeUrl;
    const std::string& identifier = Platform::Current().applicationIdentifier;
    // The search resumes behind the inserted identifier, so its own text is never searched and the
    // loop ends even if it contains the placeholder. With identifier "app", "id={0}" becomes
    // "id=app" and the search goes on from index 6.
    for (std::size_t at = page.find(IdentifierPlace); at != std::string::npos;
         at = page.find(IdentifierPlace, at + identifier.size())) {
        page.replace(at, IdentifierPlace.size(), identifier);
    }
    return page;
}

Task<> RateUsScreen::Init() {
    co_await GuiController::Init();
    if (backButton) {
        backButton->Clicked().Subscribe([this] { Close(); }).AddTo(ButtonBindings());
    }
    if (rateUsButton) {
        rateUsButton->Clicked()
            .Subscribe([this] {
                Platform::Current().device->OpenUrl(StorePage());
                Close();
            })
            .AddTo(ButtonBindings());
    }
}

} // namespace Vantoru::Pellworth::Gui
