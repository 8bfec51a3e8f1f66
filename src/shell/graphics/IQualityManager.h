#pragma once

#include "framework/utils/Delegate.h"
#include "shell/graphics/Quality.h"
#include "shell/graphics/QualityData.h"

#include <optional>

namespace Vantoru::GameGraphics {

/// Chooses, keeps and selects the graphics quality level.
class IQualityManager {
public:
    virtual ~IQualityManager() = default;

    virtual GameGraphics::Quality Quality() const = 0;
    /// The settings of the level that `InitManager` applied; none before it has run.
    virtual std::optional<QualityData> CurrentQualityData() const = 0;
    /// Reads the saved level, or recommends one, then selects and applies it and adds the image-effects pass.
    virtual void InitManager() = 0;
    /// Saves the level and selects the engine's configuration of its name, but leaves the applied settings alone.
    virtual void SetQuality(GameGraphics::Quality quality) = 0;
    /// Raised after every selection.
    virtual void AddOnQualityChanged(const Tarnwick::Common::Delegate<>& handler) = 0;
    virtual void RemoveOnQualityChanged(const Tarnwick::Common::Delegate<>& handler) = 0;
};

} // namespace Vantoru::GameGraphics
