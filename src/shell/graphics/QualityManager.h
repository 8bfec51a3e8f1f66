#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"
#include "shell/graphics/IQualityManager.h"

namespace Vantoru::GameGraphics {

struct CQM;
class QualityConfig;

/// Publishes itself through `CQM` when enabled; `InitManager` then reads or recommends the level once at start-up.
class QualityManager : public Behaviour, public IQualityManager {
    ENGINE_TYPE(QualityManager);

public:
    /// The preference that holds the chosen level as an int.
    static constexpr const char* QualityFileName = "qualitySettings";

    GameGraphics::Quality Quality() const override { return _quality; }
    std::optional<QualityData> CurrentQualityData() const override { return _currentQualityData; }
    void InitManager() override;
    void SetQuality(GameGraphics::Quality quality) override;
    void AddOnQualityChanged(const Tarnwick::Common::Delegate<>& handler) override { _onQualityChanged.Add(handler); }
    void RemoveOnQualityChanged(const Tarnwick::Common::Delegate<>& handler) override {
        _onQualityChanged.Remove(handler);
    }

private:
    void WhenEnabled() override;
    void WhenDestroyed() override;

    /// The saved level when it is one, else the recommended one, which is then saved.
    void ReadQuality();
    GameGraphics::Quality RecommendedQuality() const;
    void Save() const;
    /// Leaves the engine's level as it is when it has no configuration of that name.
    static void SelectEngineQuality(GameGraphics::Quality quality);
    void ApplyQualitySettings();
    void AddImageEffects() const;

    // Device benchmark scores, up to 20 for drawing in software and up to 100 with a GPU; each is the highest that
    // still gets its level.

    float _lowMaxScores = 20;
    float _mediumMaxScores = 45;
    float _highMaxScores = 75;
    /// Receives the image-effects pass; it should carry a camera that draws after the main one.
    Handle<SceneObject> _qualityCamera;
    Handle<QualityConfig> _qualityConfig;

    GameGraphics::Quality _quality = GameGraphics::Quality::Low;
    std::optional<QualityData> _currentQualityData;
    Tarnwick::Common::MulticastDelegate<> _onQualityChanged;
    std::shared_ptr<CQM> _contract;
    /// Holds the contract's registration, which ends with the manager.
    CompositeDisposable _lifetimeDisposables;
    Disposable _registration;
};

} // namespace Vantoru::GameGraphics
