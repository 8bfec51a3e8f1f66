/*
 * Turns the screen's safe area into panel anchors: creation finds the rectangle, the first frame
 * starts a routine, and the routine reads and applies the area when that frame ends.
 */
#include "gui/support/SafeArea.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/Screen.h"
#include "framework/logging/VantoruLog.h"

namespace Tarnwick::Common::Modules::UI {

ENGINE_DESCRIBE(SafeArea, Behaviour, "Tarnwick.Common.Modules.UI.SafeArea") {}

void SafeArea::ApplySafeArea(Rect r) {
    const Vec2 screen = Screen::Size();
    // Anchors are fractions of the screen: at 1000 × 2000, an area from (0, 100) to (1000, 1900)
    // gives (0, 0.05) and (1, 0.95).
    panel->SetAnchors(r.Min() / screen, r.Max() / screen);
}

void SafeArea::WhenCreated() {
    panel = Handle<Transform>(&GetTransform()).As<RectTransform>();
    if (!panel) {
        Vantoru::Utils::VantoruLog::LogError(
            fmt::format("The safe area cannot be applied: {} has no UI rectangle transform", Owner().Name()));
        Destroy(Handle<Object>(&Owner()));
    }
}

void SafeArea::FirstFrame() {
    // Empty when `WhenCreated` has rejected the object.
    if (panel) {
        StartRoutine(ApplyAtEndOfFrame(this));
    }
}

Routine SafeArea::ApplyAtEndOfFrame(Handle<SafeArea> safeArea) {
    co_await Wait::EndOfFrame();
    safeArea->safeAreaRect = Screen::SafeArea();
    safeArea->ApplySafeArea(safeArea->safeAreaRect);
}

} // namespace Tarnwick::Common::Modules::UI
