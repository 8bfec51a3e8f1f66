/*
 * Shows the result of a lost round: it plays the failure sound and binds the continue button to
 * reopen the lobby.
 */
#include "screens/FailScreen.h"

#include "engine/content/Describe.h"
#include "framework/managers/Managers.h"
#include "screens/SpecialButton.h"
#include "shell/configs/SoundTypes.h"
#include "shell/managers/MGame.h"
#include "shell/managers/Sound.h"

namespace Vantoru::Pellworth::Gui {

using namespace AppManagers;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(FailScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.FailScreen") {
    type.Field("continueBtn", &FailScreen::continueBtn);
}

Task<> FailScreen::Init() {
    co_await GuiController::Init();
    const int show = ShowNumber();
    _game = co_await ResolveAsync<MGame>();
    if (!IsShowing(show) || !_game) {
        co_return;
    }
    // First lets a single click through, so quick repeated taps cannot open the lobby twice. The
    // callback holds its own copy of the game handle and so does not depend on the screen.
    if (continueBtn) {
        continueBtn->Clicked()
            .First()
            .Subscribe([game = _game] { [[maybe_unused]] const Task<> lobby = game->OpenLobby(false); })
            .AddTo(ButtonBindings());
    }
    Sound::PlaySound(Configs::SoundTypes::LevelFailed);
}

} // namespace Vantoru::Pellworth::Gui
