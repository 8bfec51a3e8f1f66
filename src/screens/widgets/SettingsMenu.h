#pragma once

#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class Button;
class Toggle;
} // namespace Engine

namespace Vantoru::Pellworth::AppManagers {
class MData;
class MRateUs;
} // namespace Vantoru::Pellworth::AppManagers

namespace Vantoru::Pellworth::Gui {

/// A pop-out panel with the sound and vibration switches and the way to the rate dialog. It always starts closed.
class SettingsMenu : public Behaviour {
    ENGINE_TYPE(SettingsMenu);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Task<> Bind();
    using Setting = ReactiveProperty<bool> AppManagers::MData::*;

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

    Handle<AppManagers::MData> _data;
    Handle<AppManagers::MRateUs> _rateUs;
    CompositeDisposable _lifetimeDisposables;
    /// Changes on each disable, so that a bind that waited through one binds nothing.
    int _enablings = 0;
};

} // namespace Vantoru::Pellworth::Gui
