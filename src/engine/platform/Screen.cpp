/*
 * Forwards each question to the current platform's display, so these functions throw while no
 * engine runs. Sizes are the screen's, not the drawable's.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Platform.h"

namespace Engine::Screen {

int Width() {
    return Platform::Current().display->ScreenSize().x;
}

int Height() {
    return Platform::Current().display->ScreenSize().y;
}

Vec2 Size() {
    return Platform::Current().display->ScreenSize();
}

float Dpi() {
    return Platform::Current().display->Dpi();
}

Rect SafeArea() {
    return Platform::Current().display->SafeArea();
}

} // namespace Engine::Screen
