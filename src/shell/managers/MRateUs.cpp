/*
 * Opens one dialog by two routes: `RateUs` leads to it directly, `RateUsCheck` only when the saved
 * level fits the frequency. Both commands are subscribed after the data and the configuration have
 * been found, so one executed earlier has no effect here.
 */
#include "shell/managers/MRateUs.h"

#include "engine/content/Describe.h"
#include "framework/managers/Managers.h"
#include "framework/modules/Modules.h"
#include "gui/core/stack/CGUI.h"
#include "screens/RateUsScreen.h"
#include "shell/configs/CoreConfig.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MData.h"

namespace Vantoru::Pellworth::AppManagers {

using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(MRateUs, Manager<MRateUs>, "Vantoru.Pellworth.AppManagers.MRateUs") {}

Task<> MRateUs::ManagerInitialization() {
    _data = co_await ResolveAsync<MData>();
    _config = co_await ResolveAsync<MConfig>();
    _guiManager = co_await Tarnwick::Common::Modules::All().ResolveAsync<Vantoru::Gui::CGUI>();
    if (!AbortUnlessResolved("[MRateUs] Couldn't initialize without the player's data and the configuration", _data,
                             _config)) {
        co_return;
    }
    RateUs.Subscribe([this] { OnRateUs(); }).AddTo(LifetimeDisposables);
    RateUsCheck.Subscribe([this] { CheckForRateUs(); }).AddTo(LifetimeDisposables);
}

void MRateUs::CheckForRateUs() {
    const int level = _data->Level.Value();
    const int frequency = _config->Core()->RateUsFrequency();
    // Level 0 is left out because 0 is a multiple of every frequency, and a frequency of 0 would
    // make the remainder below undefined.
    if (level <= 0 || frequency == 0) {
        return;
    }
    // A frequency of 5 opens the dialog at levels 5, 10 and 15. A loss leaves the level as it is,
    // so the next return to the lobby at level 5 opens it again.
    if (level % frequency == 0) {
        OnRateUs();
    }
}

void MRateUs::OnRateUs() {
    _guiManager->GuiManager.Value()->Show<Pellworth::Gui::RateUsScreen>(Vantoru::Gui::DisplayMode::DialogHideScreen);
}

} // namespace Vantoru::Pellworth::AppManagers
