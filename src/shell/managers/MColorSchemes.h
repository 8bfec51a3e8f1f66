#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/materials/Material.h"
#include "framework/managers/Manager.h"
#include "shell/configs/ColorSchemes.h"

#include <unordered_map>

namespace Vantoru::Pellworth::Configs {
class ColorSchemesConfig;
}

namespace Vantoru::Pellworth::AppManagers {

class MData;
class MGame;
class MWorld;

/// Gives the arena's shared materials the colours of the current scheme, and changes the scheme between levels by
/// the configured rule. Disabled, it gives the materials back the colours that they had before.
class MColorSchemes : public Tarnwick::Common::ManagersCore::Manager<MColorSchemes> {
    ENGINE_TYPE(MColorSchemes);

public:
    /// Delivers the current scheme at once and every change after it.
    ReadOnlyReactiveProperty<Configs::ColorSchemes> CurrentColorScheme() const { return _currentColorScheme; }
    /// (level ÷ interval) mod the number of schemes; the first scheme for an interval of 0.
    static Configs::ColorSchemes ProgressionScheme(int level, int interval);

private:
    Task<> ManagerInitialization() override;
    void OnManagerDisable() override;

    void ApplyColorSchemeToMaterials();
    void RestoreMaterialsDefaultColors();
    void CacheMaterialsDefaultColors(Configs::ColorSchemes scheme);
    void BindRandomEveryLevel();
    void BindRandomEveryXCompletedLevels();
    void BindChangeWithLevelProgression();
    void ChangeToRandomOther();

    ReactiveProperty<Configs::ColorSchemes> _currentColorScheme{Configs::ColorSchemes::ColorScheme1};
    Handle<Configs::ColorSchemesConfig> _schemesConfig;
    /// The colours that the current scheme's materials had before it was applied.
    std::unordered_map<Handle<Material>, Color> _defaultMatColors;
    CompositeDisposable _schemeDisposable;
    Handle<MData> _data;
    Handle<MGame> _game;
    Handle<MWorld> _world;
    /// Won rounds since the last change, and whether the next level load changes the scheme.
    int _completedLevels = 0;
    bool _changePending = false;
};

} // namespace Vantoru::Pellworth::AppManagers
