#pragma once

#include "engine/core/Rect.h"

/// The screen as the game sees it: in pixels from the bottom left, and of one size for the whole run.
namespace Engine::Screen {

int Width();
int Height();
Vec2 Size();
float Dpi();
/// The part that notches and rounded corners leave free.
Rect SafeArea();

} // namespace Engine::Screen
