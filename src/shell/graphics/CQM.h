#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/contracts/Contract.h"
#include "shell/graphics/IQualityManager.h"

namespace Vantoru::GameGraphics {

/// The graphics-quality contract.
struct CQM : Tarnwick::Common::Contract<CQM> {
    /// Output: the manager, set before the contract is registered.
    ReactiveProperty<Handle<IQualityManager>> QualityManager;
};

} // namespace Vantoru::GameGraphics
