/*
 * Watches two keys each frame, one to switch the time scale and one to write a picture of the
 * screen. Outside development builds the frame handler returns before it reads a key, and nothing
 * else in the class calls the two actions.
 */
#include "shell/devtools/Screenshot.h"

#include "engine/content/Describe.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "framework/utils/misc/Utils.h"

#include <fmt/format.h>

namespace Vantoru::Pellworth::DevTools {

ENGINE_DESCRIBE(Screenshot, Behaviour, "Vantoru.Pellworth.DevTools.Screenshot") {}

void Screenshot::EachFrame() {
    if constexpr (!Application::IsDevelopmentBuild) {
        return;
    }
    if (Input::WasPressed(Key::Space)) {
        TogglePause();
    }
    if (Input::WasPressed(Key::Return)) {
        SaveScreen();
    }
}

void Screenshot::TogglePause() {
    paused = !paused;
    // Resuming sets the scale to 1, whatever it was before the pause.
    Time::SetScale(paused ? 0 : 1);
}

void Screenshot::SaveScreen() {
    // Counted before the capture, so a failed one uses up its number too.
    ++counter;
    const std::string fileName = fmt::format("Screen{}_{}x{}_{}.png", counter, Screen::Width(), Screen::Height(),
                                             Tarnwick::Common::Misc::Utils::Time::SecondsNow());
    // The capture reports its own failure.
    if (Graphics::CaptureScreen(Platform::Current().dataFolder / fileName)) {
        Log::Info("Screenshot {} saved.", fileName);
    }
}

} // namespace Vantoru::Pellworth::DevTools
