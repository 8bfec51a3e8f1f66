#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Behaviour.h"

namespace Vantoru::GameGraphics {
class IQualityManager;
}

/// Switches expensive scripts and objects on from a quality level up, and again on every quality change.
class QualityDependent : public Engine::Behaviour {
    ENGINE_TYPE(QualityDependent);

public:
    /// Whether the engine's quality level is at least `_minQualityIndex`.
    bool IsHighQuality() const;
    void Setup();

private:
    void WhenEnabled() override;
    void FirstFrame() override;
    void WhenDestroyed() override;

    /// An index into the engine's quality configurations.
    int _minQualityIndex = 2;
    /// May be unset.
    Engine::Handle<Engine::Behaviour> _heavyScript;
    std::vector<Engine::Handle<Engine::SceneObject>> _heavyObjects;
    Engine::Handle<Vantoru::GameGraphics::IQualityManager> qualityManager;
    /// Whether `Setup` is one of the manager's handlers.
    bool _subscribed = false;
    /// The wait for the quality contract, which lasts until it comes or this component goes.
    Engine::CompositeDisposable _resolution;
};
