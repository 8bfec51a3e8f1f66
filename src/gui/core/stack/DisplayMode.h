#pragma once

#include "engine/core/Enum.h"

namespace Vantoru::Gui {

/// How a controller goes onto the stack, and what that does to the entries already there. `Screen` is the one
/// screen mode; 2 to 5 are dialogs, which get the modal shade and a canvas of their own.
enum class DisplayMode {
    /// Changes nothing; later screens go below it.
    Persistent = 0,
    /// Closes every screen.
    Screen = 1,
    /// Hides every dialog.
    DialogAddFront = 2,
    /// Hides every dialog and then closes them.
    DialogCloseOthers = 3,
    /// Hides every screen and every dialog.
    DialogHideScreen = 4,
    /// Changes nothing.
    Dialog = 5
};
ENGINE_ENUM(DisplayMode, Persistent, Screen, DialogAddFront, DialogCloseOthers, DialogHideScreen, Dialog)

constexpr bool IsDialogMode(DisplayMode mode) {
    return mode >= DisplayMode::DialogAddFront && mode <= DisplayMode::Dialog;
}

} // namespace Vantoru::Gui
