#include "screens/widgets/SettingsMenu.h"

#include "engine/content/Describe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/managers/Managers.h"
#include "shell/managers/MData.h"
#include "shell/managers/MRateUs.h"
#include "shell/managers/Sound.h"
#include "shell/managers/Vibrations.h"

namespace Vantoru::Pellworth::Gui {

using namespace AppManagers;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

namespace {

void ClickFeedback() {
    Vibrations::PlayVibration(Configs::VibrationsTypes::UIButtonClick);
    Sound::PlaySound(Configs::SoundTypes::UIButtonClick);
}

} // namespace

ENGINE_DESCRIBE(SettingsMenu, Behaviour, "Vantoru.Pellworth.Gui.SettingsMenu") {
    type.Field("settingsButton", &SettingsMenu::settingsButton);
    type.Field("settingsMenu", &SettingsMenu::settingsMenu);
    type.Field("soundToggle", &SettingsMenu::soundToggle);
    type.Field("vibroToggle", &SettingsMenu::vibroToggle);
    type.Field("rateUsButton", &SettingsMenu::rateUsButton);
}

void SettingsMenu::WhenEnabled() {
    [[maybe_unused]] const Task<> binding = Bind();
}

void SettingsMenu::WhenDisabled() {
    ++_enablings;
    Hide();
    _lifetimeDisposables.Clear();
}

void SettingsMenu::Hide() const {
    if (settingsMenu) {
        settingsMenu->SetActive(false);
    }
}

Task<> SettingsMenu::Bind() {
    _lifetimeDisposables.Clear();
    const int enabling = _enablings;
    _data = co_await ResolveAsync<MData>();
    _rateUs = co_await ResolveAsync<MRateUs>();
    if (enabling != _enablings || !IsActiveAndEnabled() || !_data || !_rateUs) {
        co_return;
    }
    if (settingsButton && settingsMenu) {
        settingsButton->Clicked()
            .Subscribe([menu = settingsMenu] { menu->SetActive(!menu->ActiveInHierarchy()); })
            .AddTo(_lifetimeDisposables);
    }
    Show(&MData::SoundEnabled, soundToggle);
    Show(&MData::VibrationEnabled, vibroToggle);
    Follow(soundToggle, &MData::SoundEnabled);
    Follow(vibroToggle, &MData::VibrationEnabled);
    if (rateUsButton) {
        rateUsButton->Clicked()
            .Subscribe([this] {
                Hide();
                _rateUs->RateUs.Execute();
                ClickFeedback();
            })
            .AddTo(_lifetimeDisposables);
    }
}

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
            ClickFeedback();
        })
        .AddTo(_lifetimeDisposables);
}

} // namespace Vantoru::Pellworth::Gui
