/*
 * Chooses a colour scheme and writes its colours into the materials themselves, keeping the
 * colours they had so that they can be put back. Initialisation applies a first scheme and then
 * subscribes to `_currentColorScheme`, so each later change repaints the materials; the `Bind`
 * methods decide only when that value changes. A forced scheme ends initialisation before any of
 * these subscriptions and so stays.
 */
#include "shell/managers/MColorSchemes.h"

#include "engine/content/Describe.h"
#include "engine/core/Errors.h"
#include "framework/extensions/collections/EnumExtension.h"
#include "framework/managers/Managers.h"
#include "shell/configs/ColorSchemesConfig.h"
#include "shell/managers/MData.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MWorld.h"

#include <stdexcept>

namespace Vantoru::Pellworth::AppManagers {

using Configs::ColorSchemeChangeLogic;
using Configs::ColorSchemes;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;
namespace EnumExtension = Tarnwick::Common::Extensions::EnumExtension;

ENGINE_DESCRIBE(MColorSchemes, Manager<MColorSchemes>, "Vantoru.Pellworth.AppManagers.MColorSchemes") {
    type.Field("_schemesConfig", &MColorSchemes::_schemesConfig);
}

ColorSchemes MColorSchemes::ProgressionScheme(int level, int interval) {
    // Whole division keeps a scheme for `interval` levels: with 3, levels 6, 7 and 8 all give 2.
    // An interval of 0 would divide by zero, so it stands for the first scheme at every level.
    const int quotient = interval == 0 ? 0 : level / interval;
    // The remainder starts again from the first scheme after the last; the cast needs enumerators
    // that run from 0 without gaps.
    return static_cast<ColorSchemes>(quotient % EnumExtension::EntriesCount<ColorSchemes>());
}

Task<> MColorSchemes::ManagerInitialization() {
    if (!_schemesConfig) {
        LogError("[ColorSchemesManager]: color schemes config is not stated");
        AbortRegistration();
        co_return;
    }
    _data = co_await ResolveAsync<MData>();
    if (!AbortUnlessResolved("[ColorSchemesManager]: couldn't initialize without the player's data", _data)) {
        co_return;
    }
    if (_schemesConfig->ForceSpecificScheme()) {
        _currentColorScheme.SetValue(_schemesConfig->ForcedScheme());
        ApplyColorSchemeToMaterials();
        co_return;
    }
    const ColorSchemeChangeLogic logic = _schemesConfig->ChangeLogic();
    // Both random rules start from a random scheme; only progression can work out its first one
    // from the player's level.
    _currentColorScheme.SetValue(logic == ColorSchemeChangeLogic::ChangeWithLevelProgression
                                     ? ProgressionScheme(_data->Level.Value(), _schemesConfig->Interval())
                                     : EnumExtension::RandomFrom<ColorSchemes>());
    ApplyColorSchemeToMaterials();
    // The property would repeat its current value to a new subscriber; that one has just been
    // applied, so it is skipped.
    _currentColorScheme.Skip(1)
        .Subscribe([this](ColorSchemes) { ApplyColorSchemeToMaterials(); })
        .AddTo(LifetimeDisposables);

    // Resolved only after the first scheme is on, so the materials do not wait for the world and
    // the game. If either is missing, the manager stays registered and keeps that scheme.
    _world = co_await ResolveAsync<MWorld>();
    _game = co_await ResolveAsync<MGame>();
    if (!_world || !_game) {
        LogError("[ColorSchemesManager]: the scheme stays without the world and the game");
        co_return;
    }
    switch (logic) {
    case ColorSchemeChangeLogic::RandomEveryLevel: BindRandomEveryLevel(); break;
    case ColorSchemeChangeLogic::RandomEveryXCompletedLevels: BindRandomEveryXCompletedLevels(); break;
    case ColorSchemeChangeLogic::ChangeWithLevelProgression: BindChangeWithLevelProgression(); break;
    default: throw std::out_of_range(fmt::format("No colour-scheme rule has the value {}", static_cast<int>(logic)));
    }
}

void MColorSchemes::OnManagerDisable() {
    _schemeDisposable.Clear();
    // The colours sit in the materials and not in this manager, so they would stay there after it
    // is disabled.
    RestoreMaterialsDefaultColors();
}

void MColorSchemes::ChangeToRandomOther() {
    // The current scheme is left out of the draw, so that the change can be seen.
    _currentColorScheme.SetValue(EnumExtension::RandomFromWithExclude(_currentColorScheme.Value()));
}

void MColorSchemes::BindRandomEveryLevel() {
    _world->LevelReloading.Subscribe([this] { ChangeToRandomOther(); }).AddTo(LifetimeDisposables);
}

void MColorSchemes::BindRandomEveryXCompletedLevels() {
    _completedLevels = 0;
    _changePending = false;
    _game->OnRoundFinished
        .Subscribe([this](bool victory) {
            // A lost round neither counts nor resets the count. With an interval of 3 the third
            // win only marks the change as pending; the colours wait for the next reload instead
            // of changing when the round ends.
            if (victory && ++_completedLevels >= _schemesConfig->Interval()) {
                _changePending = true;
            }
        })
        .AddTo(LifetimeDisposables);
    _world->LevelReloading
        .Subscribe([this] {
            if (_changePending) {
                // Counting restarts at the reload, not at the win that made the change due, so
                // further wins before it do not count towards the next change.
                _completedLevels = 0;
                _changePending = false;
                ChangeToRandomOther();
            }
        })
        .AddTo(LifetimeDisposables);
}

void MColorSchemes::BindChangeWithLevelProgression() {
    _world->LevelReloading
        .Subscribe([this] {
            // Worked out from the player's level each time, so no count has to be kept and a level
            // gets the same scheme whenever it is played with this configuration.
            _currentColorScheme.SetValue(ProgressionScheme(_data->Level.Value(), _schemesConfig->Interval()));
        })
        .AddTo(LifetimeDisposables);
}

void MColorSchemes::ApplyColorSchemeToMaterials() {
    _schemeDisposable.Clear();
    // Has to come before the caching below. If a white material was painted red by the last
    // scheme, caching first would record red as its default and white would be lost.
    RestoreMaterialsDefaultColors();
    const Handle<Configs::ColorScheme>* scheme = _schemesConfig->MaterialsSchemes().Find(_currentColorScheme.Value());
    // Either the scheme has no entry or its entry is empty; the materials then keep the default
    // colours just restored.
    if (!scheme || !*scheme) {
        return;
    }
    CacheMaterialsDefaultColors(_currentColorScheme.Value());
    for (const Configs::MaterialColor& entry : (*scheme)->SchemeColors()) {
        entry.targetMaterial->SetColor(entry.schemeColor);
    }
}

void MColorSchemes::RestoreMaterialsDefaultColors() {
    for (const auto& [material, color] : _defaultMatColors) {
        // An empty handle is passed over, so one lost material does not keep the others from being
        // restored.
        if (material) {
            material->SetColor(color);
        }
    }
}

void MColorSchemes::CacheMaterialsDefaultColors(ColorSchemes scheme) {
    _defaultMatColors.clear();
    const Handle<Configs::ColorScheme>& colors = _schemesConfig->MaterialsSchemes().At(scheme);
    // Only the materials in this list can be restored later, so it has to cover those that the
    // scheme paints.
    for (const Handle<Material>& material : colors->ColoredMaterialsList()) {
        _defaultMatColors.emplace(material, material->GetColor());
    }
}

} // namespace Vantoru::Pellworth::AppManagers
