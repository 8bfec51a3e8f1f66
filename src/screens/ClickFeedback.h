#pragma once

namespace Vantoru::Pellworth::Gui {

/// Requests the vibration and the sound of a tap on a button.
void PlayClickFeedback();

} // namespace Vantoru::Pellworth::Gui
