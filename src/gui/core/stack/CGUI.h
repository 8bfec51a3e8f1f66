#pragma once

#include "engine/core/Handle.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/contracts/Contract.h"
#include "gui/core/stack/IGuiManager.h"

namespace Vantoru::Gui {

/// The GUI's contract: the way to the screen stack, and whole-screen fades.
struct CGUI : Tarnwick::Common::Contract<CGUI> {
    struct Fade {
        float seconds = 0;
        /// Called when the fade has ended; never for a fade that another one stopped.
        std::function<void()> done;
    };

    /// Input: a fade-in also keeps the pointer from everything beneath the fade layer.
    ReactiveProperty<bool> IsFadeEffectBlocking{false};
    /// Input: covers the whole GUI with the fade layer, in real time.
    ReactiveCommand<Fade> DoFadeIn;
    /// Input: fades the layer away again.
    ReactiveCommand<Fade> DoFadeOut;
    /// Output: the running stack, set before the contract is registered.
    ReactiveProperty<Handle<IGuiManager>> GuiManager;
};

} // namespace Vantoru::Gui
