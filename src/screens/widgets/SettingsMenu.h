#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "screens/widgets/DataBoundWidget.h"

namespace Engine {
class Button;
class Toggle;
} // namespace Engine

namespace Vantoru::Pellworth::AppManagers {
class MRateUs;
}

namespace Vantoru::Pellworth::Gui {

/// A pop-out panel with the sound and vibration switches and the way to the rate dialog. It always starts closed.
class SettingsMenu : public DataBoundWidget {
    ENGINE_TYPE(SettingsMenu);

protected:
    void WhenDisabled() override;

private:
    using Setting = ReactiveProperty<bool> AppManagers::MData::*;

    Task<bool> ResolveMore() override;
    void Bind() override;
    /// The switch follows the setting.
    void Show(Setting setting, Handle<Toggle> toggle);
    /// The setting follows the switch, with the click's vibration and sound.
    void Follow(Handle<Toggle> toggle, Setting setting);
    void Hide() const;

    Handle<Button> settingsButton;
    Handle<SceneObject> settingsMenu;
    Handle<Toggle> soundToggle;
    Handle<Toggle> vibroToggle;
    Handle<Button> rateUsButton;

    Handle<AppManagers::MRateUs> _rateUs;
};

} // namespace Vantoru::Pellworth::Gui
