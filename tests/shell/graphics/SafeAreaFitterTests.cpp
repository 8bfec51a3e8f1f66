/*
 * Checks that a panel's anchors follow the device's safe area, expressed as fractions of the
 * screen. Panel starts an engine with a notched screen, spawns a stretched rectangle with the
 * fitter under a canvas and runs a frame, after which the anchors can be read. A later change of
 * the area also needs a frame before it shows.
 */
#include "Game.h"
#include "engine/ui/RectTransform.h"
#include "shell/graphics/SafeAreaFitter.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

/// A 1000 × 2000 screen whose notch takes the top 100 pixels and whose rounded corners take 50 at each side.
constexpr Rect NotchedArea{50, 0, 900, 1900};

struct Panel {
    // The fitter text becomes the component's JSON fields; an empty one keeps the defaults.
    explicit Panel(DeviceKind kind = DeviceKind::Desktop, std::string_view fitter = "")
        : engine(Settings(kind)),
          rect(engine
                   .Spawn(fmt::format(
                       R"({{"name": "Canvas", "components": {{"RectTransform": {{}}, "Canvas": {{}}}}, "children": [{{
                        "name": "Panel", "components": {{"RectTransform": {{"anchor": "Stretch", "margins": 10}},
                        "SafeAreaFitter": {{ {} }}}}}}]}})",
                       fitter))
                   ->Find("Panel")
                   ->GetComponent<RectTransform>()) {
        engine.Frame();
    }

    static HarnessSettings Settings(DeviceKind kind) {
        HarnessSettings settings{
            .registerTypes = Game::RegisterTypes, .screenSize = {1000, 2000}, .safeArea = NotchedArea};
        settings.device.kind = kind;
        return settings;
    }

    std::pair<Vec2, Vec2> Anchors() const { return {rect->AnchorMin(), rect->AnchorMax()}; }

    // Must stay declared before rect, whose initialiser spawns from this engine, since members are
    // initialised in declaration order.
    Harness engine;
    Handle<RectTransform> rect;
};

using Anchors = std::pair<Vec2, Vec2>;

TEST(SafeAreaFitter, AnchorsItsRectangleOnTheFittedAxesOfTheSafeArea) {
    struct Case {
        std::string_view fitter;
        Anchors anchors;
    };
    // Horizontally 50 / 1000 gives 0.05 and (50 + 900) / 1000 gives 0.95; vertically 1900 / 2000
    // gives 0.95. An axis that is not fitted keeps 0 to 1.
    const Case cases[] = {
        {"", {{0.05F, 0}, {0.95F, 0.95F}}},
        {R"("fitHorizontaly": false)", {{0, 0}, {1, 0.95F}}},
        {R"("fitVerticaly": false)", {{0.05F, 0}, {0.95F, 1}}},
        {R"("fitHorizontaly": false, "fitVerticaly": false)", {{0, 0}, {1, 1}}},
    };
    for (const auto& [fitter, anchors] : cases) {
        const Panel panel(DeviceKind::Desktop, fitter);
        EXPECT_EQ(panel.Anchors(), anchors) << fitter;
        EXPECT_EQ(panel.rect->OffsetMin(), Vec2(10, 10)) << "offsets stay";
    }
}

TEST(SafeAreaFitter, FollowsTheSafeAreaWhenItChanges) {
    Panel panel;
    // Now 100 / 2000 gives 0.05 and (100 + 1800) / 2000 gives 0.95, while the full width returns
    // to 0 and 1.
    panel.engine.SetSafeArea({0, 100, 1000, 1800});
    panel.engine.Frame();
    EXPECT_EQ(panel.Anchors(), Anchors({0, 0.05F}, {1, 0.95F}));
}

TEST(SafeAreaFitter, FitsOnlyOnThePlatformsItIsFor) {
    struct Case {
        DeviceKind kind;
        std::string_view platforms;
        bool fits;
    };
    // Naming one mobile platform excludes the other, but a desktop fits even when only IOS is
    // named.
    const Case cases[] = {
        {DeviceKind::Android, "All", true},  {DeviceKind::Android, "Android", true},
        {DeviceKind::Android, "IOS", false}, {DeviceKind::IOS, "Android", false},
        {DeviceKind::Desktop, "IOS", true},
    };
    for (const auto& [kind, platforms, fits] : cases) {
        const Panel panel(kind, fmt::format(R"("platforms": "{}")", platforms));
        // Anchors of 0 to 1 are what the stretched panel starts with, and the notched area never
        // yields them, so any difference means it was fitted.
        EXPECT_EQ(panel.Anchors() != Anchors({0, 0}, {1, 1}), fits) << platforms << " on " << static_cast<int>(kind);
    }
}

} // namespace
