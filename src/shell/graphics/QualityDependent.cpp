/*
 * Switches a heavy script and a list of heavy objects on or off by comparing the engine's quality
 * level with a threshold. The first frame applies the current level, and the quality manager then
 * calls `Setup` after each change. The subscription outlives disabling and ends on destruction, so
 * a disabled component still follows the quality.
 */
#include "shell/graphics/QualityDependent.h"

#include "engine/content/Describe.h"
#include "engine/render/QualitySettings.h"
#include "framework/modules/Modules.h"
#include "shell/graphics/CQM.h"

using namespace Engine;
using Vantoru::GameGraphics::CQM;

ENGINE_DESCRIBE(QualityDependent, Behaviour, "QualityDependent") {
    type.Field("_minQualityIndex", &QualityDependent::_minQualityIndex);
    type.Field("_heavyScript", &QualityDependent::_heavyScript);
    type.Field("_heavyObjects", &QualityDependent::_heavyObjects);
    type.Method("Setup", &QualityDependent::Setup);
}

bool QualityDependent::IsHighQuality() const {
    // With a minimum of 2, levels 2 and 3 pass and 1 doesn't.
    return QualitySettings::Current().Level() >= _minQualityIndex;
}

void QualityDependent::Setup() {
    const bool high = IsHighQuality();
    if (_heavyScript) {
        _heavyScript->SetEnabled(high);
    }
    for (const Handle<SceneObject> heavy : _heavyObjects) {
        if (heavy) {
            heavy->SetActive(high);
        }
    }
}

// Enabled again, it keeps its one subscription.
void QualityDependent::WhenEnabled() {
    // The second test covers a wait that is still under way, which another request would double.
    if (_subscribed || _resolution.Count() > 0) {
        return;
    }
    Tarnwick::Common::Modules::All()
        .ResolveAsync<CQM>()
        .Subscribe([this](const std::shared_ptr<CQM>& contract) {
            qualityManager = contract->QualityManager.Value();
            if (qualityManager) {
                qualityManager->AddOnQualityChanged({*this, &QualityDependent::Setup, "Setup"});
                _subscribed = true;
            }
        })
        .AddTo(_resolution);
}

void QualityDependent::FirstFrame() {
    Setup();
}

void QualityDependent::WhenDestroyed() {
    // Ends the wait first, so no late contract can subscribe an object that is going.
    _resolution.Clear();
    if (_subscribed && qualityManager) {
        qualityManager->RemoveOnQualityChanged({*this, &QualityDependent::Setup, "Setup"});
    }
}
