/*
 * Requests the click vibration and then the click sound, so that screens need one call for a tap
 * on a button.
 */
#include "screens/ClickFeedback.h"

#include "shell/configs/SoundTypes.h"
#include "shell/configs/VibrationsTypes.h"
#include "shell/managers/Sound.h"
#include "shell/managers/Vibrations.h"

namespace Vantoru::Pellworth::Gui {

void PlayClickFeedback() {
    AppManagers::Vibrations::PlayVibration(Configs::VibrationsTypes::UIButtonClick);
    AppManagers::Sound::PlaySound(Configs::SoundTypes::UIButtonClick);
}

} // namespace Vantoru::Pellworth::Gui
