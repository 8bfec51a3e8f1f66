/*
 * Waits for the base screen and the managers, then wires the continue button to the lobby, writes
 * the reward for the saved level and plays the sound. The show number is taken after the base
 * `Init` and tested after the last wait, so nothing is bound or played for a show that `IsShowing`
 * no longer accepts.
 */
#include "screens/WinScreen.h"

#include "engine/content/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "framework/managers/Managers.h"
#include "framework/modules/Modules.h"
#include "gui/core/stack/CGUI.h"
#include "screens/SpecialButton.h"
#include "shell/configs/CoreConfig.h"
#include "shell/configs/SoundTypes.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MData.h"
#include "shell/managers/MGame.h"
#include "shell/managers/Sound.h"

namespace Vantoru::Pellworth::Gui {

using namespace AppManagers;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(WinScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.WinScreen") {
    type.Field("rewardText", &WinScreen::rewardText);
    type.Field("continueBtn", &WinScreen::continueBtn);
}

Task<> WinScreen::Init() {
    co_await GuiController::Init();
    const int show = ShowNumber();
    _data = co_await ResolveAsync<MData>();
    _config = co_await ResolveAsync<MConfig>();
    _game = co_await ResolveAsync<MGame>();
    _gui = co_await Tarnwick::Common::Modules::All().ResolveAsync<Vantoru::Gui::CGUI>();
    if (!IsShowing(show) || !_data || !_config || !_game) {
        co_return;
    }
    if (continueBtn) {
        // `First` lets one click through, so a double tap does not open the lobby twice.
        continueBtn->Clicked()
            .First()
            .Subscribe([game = _game] { [[maybe_unused]] const Task<> lobby = game->OpenLobby(true); })
            .AddTo(ButtonBindings());
    }
    if (rewardText) {
        // The reward is looked up by the saved level as it stands now; 50 reads "+50".
        rewardText->SetText(fmt::format("+{}", _config->Core()->GetLevelReward(_data->Level.Value())));
    }
    Sound::PlaySound(Configs::SoundTypes::LevelCompleted);
}

} // namespace Vantoru::Pellworth::Gui
