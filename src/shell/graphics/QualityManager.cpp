/*
 * Holds the chosen quality level and carries it to the preferences, the engine's quality level,
 * the frame rate and an image-effects component. Enabling only publishes the manager through its
 * contract; the level is read when `InitManager` is called. From then on `_quality` is the one
 * source: `ReadQuality` fills it from the preferences or the benchmark, `SetQuality` from a
 * caller, and both select the engine's level before they call the handlers.
 */
#include "shell/graphics/QualityManager.h"

#include "engine/content/Describe.h"
#include "engine/core/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "framework/contracts/ContractExtension.h"
#include "framework/logging/VantoruLog.h"
#include "framework/modules/Modules.h"
#include "shell/graphics/CQM.h"
#include "shell/graphics/ImageEffects.h"
#include "shell/graphics/QualityConfig.h"

#include <algorithm>

namespace Vantoru::GameGraphics {

using Utils::VantoruLog;

namespace {

/// Beyond it, a phone's pixels are too small to tell a full-size picture from a half-size one.
constexpr float HighestFullSizeDpi = 640;

// The bounds that a saved int must lie within before it is cast to `Quality`; a level added below
// Low or above Ultra has to move them, or its saved value is thrown away.
constexpr int LowestLevel = static_cast<int>(Quality::Low);
constexpr int HighestLevel = static_cast<int>(Quality::Ultra);

} // namespace

ENGINE_DESCRIBE(QualityManager, Behaviour, "Vantoru.GameGraphics.QualityManager") {
    type.Field("_lowMaxScores", &QualityManager::_lowMaxScores);
    type.Field("_mediumMaxScores", &QualityManager::_mediumMaxScores);
    type.Field("_highMaxScores", &QualityManager::_highMaxScores);
    type.Field("_qualityCamera", &QualityManager::_qualityCamera);
    type.Field("_qualityConfig", &QualityManager::_qualityConfig);
}

void QualityManager::WhenEnabled() {
    _contract = Tarnwick::Common::Extensions::ContractExtension::Get<CQM>(this);
    // Set before the contract is registered, so that whoever resolves it finds the manager already
    // in it.
    _contract->QualityManager.SetValue(Handle<IQualityManager>(*this));
    // Enabled again, it is registered already.
    if (!_registration.IsActive()) {
        _registration = Tarnwick::Common::Modules::All().Register(_contract).AddTo(_lifetimeDisposables);
    }
}

void QualityManager::WhenDestroyed() {
    // Ends the contract's registration too, since that was added to this collection.
    _lifetimeDisposables.Clear();
}

void QualityManager::InitManager() {
    // Must come first: `ApplyQualitySettings` looks up its record by the level that this sets.
    ReadQuality();
    ApplyQualitySettings();
    VantoruLog::Log("Quality level: " + EnumName(_quality));
    AddImageEffects();
}

void QualityManager::SetQuality(GameGraphics::Quality quality) {
    _quality = quality;
    Save();
    // The engine's level changes before the handlers run, because a handler such as
    // `QualityDependent` asks the engine for its level, not this manager.
    SelectEngineQuality(_quality);
    _onQualityChanged.Invoke();
}

void QualityManager::ReadQuality() {
    const std::optional<int> saved = Preferences::Current().GetInt(QualityFileName);
    // A missing value and one outside the bounds are treated alike: both are replaced by the
    // recommendation, which the next start then finds saved.
    if (saved && *saved >= LowestLevel && *saved <= HighestLevel) {
        _quality = static_cast<GameGraphics::Quality>(*saved);
    } else {
        _quality = RecommendedQuality();
        Save();
    }
    SelectEngineQuality(_quality);
    _onQualityChanged.Invoke();
}

GameGraphics::Quality QualityManager::RecommendedQuality() const {
    const float score = Platform::Current().device->BenchmarkScore();
    if (score == 0) {
        VantoruLog::Log("Can't calculate Device Rating");
        return GameGraphics::Quality::Low;
    }
    VantoruLog::LogFormat("Device Rating: {}", score);
    // Each limit is inclusive and the first that fits wins, so the three must ascend. With the
    // defaults 20, 45 and 75, a score of 45 gives Medium, 46 gives High and 80 gives Ultra.
    if (score <= _lowMaxScores) {
        return GameGraphics::Quality::Low;
    }
    if (score <= _mediumMaxScores) {
        return GameGraphics::Quality::Medium;
    }
    return score <= _highMaxScores ? GameGraphics::Quality::High : GameGraphics::Quality::Ultra;
}

void QualityManager::Save() const {
    Preferences& preferences = Preferences::Current();
    preferences.SetInt(QualityFileName, static_cast<int>(_quality));
    preferences.Save();
}

void QualityManager::SelectEngineQuality(GameGraphics::Quality quality) {
    QualitySettings& settings = QualitySettings::Current();
    const std::vector<std::string> names = settings.Names();
    const std::string name = EnumName(quality);
    // Matched by name, as the engine's list may have another order or length than the enum; the
    // position found, not the enum's value, is the level that gets set.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        VantoruLog::LogErrorFormat("The engine has no quality configuration named '{}'", name);
        return;
    }
    settings.SetLevel(static_cast<int>(found - names.begin()));
}

void QualityManager::ApplyQualitySettings() {
    if (!_qualityConfig) {
        VantoruLog::LogError("[QualityManager]: QualityConfig is not stated", this);
        return;
    }
    // The record itself changes, so that the change holds for the rest of the run.
    QualityData& record = _qualityConfig->qualitySettingsDict.At(_quality);
    // Only a record still at Native is lowered, so one that already downsamples keeps its setting
    // and a second run changes nothing more. A density of exactly 640 stays at full size.
    if (Platform::Current().device->Kind() == DeviceKind::Android && Screen::Dpi() > HighestFullSizeDpi &&
        record.GeneralDownsample == GeneralDownsample::Native) {
        record.GeneralDownsample = GeneralDownsample::Downsample2x2;
    }
    // Copied after the adjustment, so that `CurrentQualityData` reports the downsampling really in
    // use.
    _currentQualityData = record;
    VantoruLog::LogFormat("Target frame rate: {}", EnumName(record.GeneralTargetFps));
    // The enumerator's own number is passed on as the frame rate, so its values have to be frames
    // per second.
    Application::SetTargetFrameRate(static_cast<int>(record.GeneralTargetFps));
    Graphics::SetVerticalSync(false);
}

void QualityManager::AddImageEffects() const {
    if (!_qualityCamera) {
        VantoruLog::LogError("[QualityManager]: Quality camera is not stated", this);
        return;
    }
    // Once per camera, should the manager be initialised again.
    _qualityCamera->GetOrAddComponent<ImageEffects>();
}

} // namespace Vantoru::GameGraphics
