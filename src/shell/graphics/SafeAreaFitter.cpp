/*
 * Turns the screen's safe area into the anchors of a UI rectangle. Each frame `TryUpdateSafeArea`
 * makes sure that it has a rectangle and a fitting platform, asks `ProvideSafeArea` for the
 * pixels, and remembers the area that it applied last in order to skip needless writes.
 */
#include "shell/graphics/SafeAreaFitter.h"

#include "engine/content/Describe.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

ENGINE_DESCRIBE(SafeAreaFitter, Behaviour, "SafeAreaFitter") {
    type.Field("rectTransform", &SafeAreaFitter::rectTransform);
    type.Field("platforms", &SafeAreaFitter::platforms);
    type.Field("fitHorizontaly", &SafeAreaFitter::fitHorizontaly);
    type.Field("fitVerticaly", &SafeAreaFitter::fitVerticaly);
}

bool SafeAreaFitter::CorrectPlatform() const {
    switch (Platform::Current().device->Kind()) {
    case DeviceKind::Android: return platforms == TargetPlatforms::All || platforms == TargetPlatforms::Android;
    case DeviceKind::IOS: return platforms == TargetPlatforms::All || platforms == TargetPlatforms::IOS;
    case DeviceKind::Desktop: break;
    }
    return true;
}

Rect SafeAreaFitter::ProvideSafeArea() const {
    Rect area = Screen::SafeArea();
    if (!fitHorizontaly) {
        area.x = 0;
        area.width = static_cast<float>(Screen::Width());
    }
    if (!fitVerticaly) {
        area.y = 0;
        area.height = static_cast<float>(Screen::Height());
    }
    return area;
}

void SafeAreaFitter::TryUpdateSafeArea() {
    if (!rectTransform) {
        // The cast gives null when the object has a plain transform; the check below then returns,
        // and the next frame tries again.
        rectTransform = Handle<RectTransform>(dynamic_cast<RectTransform*>(&GetTransform()));
    }
    if (!rectTransform || !CorrectPlatform()) {
        return;
    }
    const Rect area = ProvideSafeArea();
    if (area == lastSafeArea && area == rectTransform->LocalRect()) {
        return;
    }
    lastSafeArea = area;
    const Vec2 screen = Screen::Size();
    // Pixels become fractions of the screen: on 1080 x 2400, an area from y 100 to 2300 gives
    // anchors from about 0.042 to 0.958.
    rectTransform->SetAnchors(area.Min() / screen, area.Max() / screen);
}
