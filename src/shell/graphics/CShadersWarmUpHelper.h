#pragma once

#include "engine/reactive/Subject.h"
#include "framework/contracts/Contract.h"

namespace Vantoru::GameGraphics {

/// The shader warm-up's contract.
struct CShadersWarmUpHelper : Tarnwick::Common::Contract<CShadersWarmUpHelper> {
    /// Input: warms the shaders up, unless that has happened already.
    ReactiveCommand<> WarmUp;
};

} // namespace Vantoru::GameGraphics
