/*
 * Ties two switches to the saved settings in both directions, and two buttons to the panel and the
 * rating command. `ResolveMore` adds `MRateUs` to what the base class waits for, so `Bind` runs
 * with both managers at hand.
 */
#include "screens/widgets/SettingsMenu.h"

#include "engine/content/Describe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/managers/Managers.h"
#include "screens/ClickFeedback.h"
#include "shell/managers/MData.h"
#include "shell/managers/MRateUs.h"

namespace Vantoru::Pellworth::Gui {

using namespace AppManagers;

ENGINE_DESCRIBE(SettingsMenu, DataBoundWidget, "Vantoru.Pellworth.Gui.SettingsMenu") {
    type.Field("settingsButton", &SettingsMenu::settingsButton);
    type.Field("settingsMenu", &SettingsMenu::settingsMenu);
    type.Field("soundToggle", &SettingsMenu::soundToggle);
    type.Field("vibroToggle", &SettingsMenu::vibroToggle);
    type.Field("rateUsButton", &SettingsMenu::rateUsButton);
}

void SettingsMenu::WhenDisabled() {
    // Nothing in `Bind` closes the panel, so it is closed here, ready for the next enabling.
    Hide();
    DataBoundWidget::WhenDisabled();
}

void SettingsMenu::Hide() const {
    if (settingsMenu) {
        settingsMenu->SetActive(false);
    }
}

Task<bool> SettingsMenu::ResolveMore() {
    _rateUs = co_await Tarnwick::Common::ManagersCore::Managers::ResolveAsync<MRateUs>();
    // False without the rating manager, and then none of the menu is bound, the switches included.
    co_return static_cast<bool>(_rateUs);
}

void SettingsMenu::Bind() {
    if (settingsButton && settingsMenu) {
        settingsButton->Clicked()
            .Subscribe([menu = settingsMenu] { menu->SetActive(!menu->ActiveInHierarchy()); })
            .AddTo(_lifetimeDisposables);
    }
    // `Show` comes before `Follow`, so a value written to a switch while `Show` subscribes is not
    // taken for a click and answered with feedback.
    Show(&MData::SoundEnabled, soundToggle);
    Show(&MData::VibrationEnabled, vibroToggle);
    Follow(soundToggle, &MData::SoundEnabled);
    Follow(vibroToggle, &MData::VibrationEnabled);
    if (rateUsButton) {
        rateUsButton->Clicked()
            .Subscribe([this] {
                // The panel is hidden before the rating command runs.
                Hide();
                _rateUs->RateUs.Execute();
                PlayClickFeedback();
            })
            .AddTo(_lifetimeDisposables);
    }
}

// `setting` points to a member of `MData`, so `(*_data).*setting` picks the sound or the vibration
// property and one method serves both.
void SettingsMenu::Show(Setting setting, Handle<Toggle> toggle) {
    if (toggle) {
        ((*_data).*setting).Subscribe([toggle](bool on) { toggle->SetOn(on); }).AddTo(_lifetimeDisposables);
    }
}

void SettingsMenu::Follow(Handle<Toggle> toggle, Setting setting) {
    if (!toggle) {
        return;
    }
    toggle->Values()
        .Subscribe([data = _data, setting](bool on) {
            // The setting first, so that the click sound already follows it.
            ((*data).*setting).SetValue(on);
            PlayClickFeedback();
        })
        .AddTo(_lifetimeDisposables);
}

} // namespace Vantoru::Pellworth::Gui
