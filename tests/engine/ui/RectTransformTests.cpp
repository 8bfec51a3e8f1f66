/*
 * Checks how UI rectangles turn anchors, pivots, sizes and margins into world boxes, and how a
 * root canvas takes its size from the screen. The tests spawn small trees from JSON, change a
 * parent, a position or a scale, and read the result back; the nesting test alone runs frames in
 * between. Expected boxes count y upwards from the bottom of a 1080 by 1920 screen.
 */
#include "engine/content/Content.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

TEST(RectTransform, IsPlacedAsAuthored) {
    // The pivot is the centre unless given: the second box is centred 104 units in from the top
    // left corner, so x = 104 - 64 = 40 and y = 1920 - 104 - 64 = 1752. Margins run left, bottom,
    // right, top and act on stretched axes alone, so StretchTop loses 80 of its width but keeps
    // its height of 50.
    const std::vector<std::pair<std::string, std::array<long, 4>>> cases{
        {R"({"size": [200, 100]})", {440, 910, 200, 100}},
        {R"({"anchor": "TopLeft", "position": [104, -104], "size": 128})", {40, 1752, 128, 128}},
        {R"({"anchor": "BottomRight", "pivot": [1, 0], "size": [80, 60]})", {1000, 0, 80, 60}},
        {R"({"anchor": "Stretch"})", {0, 0, 1080, 1920}},
        {R"({"anchor": "Stretch", "pivot": [0, 1], "margins": [10, 20, 30, 40]})", {10, 20, 1040, 1860}},
        {R"({"anchor": "StretchTop", "position": [0, -100], "size": [0, 50], "margins": 40})", {40, 1795, 1000, 50}},
        {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.25]})", {540, 0, 540, 480}},
    };
    for (const auto& [fields, box] : cases) {
        Harness engine;
        SpawnCanvas(engine, R"({"name": "Box", "components": {"RectTransform": )" + fields + "}}");
        EXPECT_EQ(ScreenBox("Box"), box) << fields;
    }
}

TEST(RectTransform, FollowsItsParentAtOnceAndKeepsAWorldPositionAsAnOffset) {
    Harness engine;
    SpawnCanvas(engine, R"({"name": "Panel", "active": false, "components": {"RectTransform": {"size": 200}},
        "children": [{"name": "Fill", "components": {"RectTransform": {"anchor": "Stretch"}},
        "children": [{"name": "Pin", "components": {"RectTransform": {"anchor": "TopRight", "size": 20}}}]}]})");
    const auto pin = OnCanvas("Panel/Fill/Pin");

    // The panel spans 440 to 640 by 860 to 1060, so the pin's anchor is at (640, 1060) and the
    // offset is (-40, -60). The panel is inactive, yet its layout is still worked out.
    pin->SetPosition({600, 1000, 0});
    EXPECT_EQ(pin->AnchoredPosition(), Vec2(-40, -60));

    // The panel's top right corner moves to (740, 1260), and the stored offset carries the pin to
    // (700, 1200).
    OnCanvas("Panel")->SetSizeDelta({400, 600});
    EXPECT_EQ(pin->Position(), Vec3(700, 1200, 0));

    // Reparenting keeps the world position and recomputes the offset from the canvas corner: 700 -
    // 1080 = -380 and 1200 - 1920 = -720.
    pin->SetParent(OnCanvas("."));
    EXPECT_EQ(pin->Position(), Vec3(700, 1200, 0));
    EXPECT_EQ(pin->AnchoredPosition(), Vec2(-380, -720));
}

TEST(RectTransform, OfATemplateCanBeRead) {
    Harness engine;
    engine.WriteContent("Toast.json", R"({"components": {"RectTransform": {"size": [600, 90], "pivot": [0, 1]}}})");
    const auto rect = Content::LoadTemplate("Toast.json")->GetComponent<RectTransform>();
    // With the pivot at the top left, the local rectangle hangs below its origin. The template is
    // read without being instantiated.
    EXPECT_EQ(rect->LocalRect(), (Rect{0, -90, 600, 90}));
    EXPECT_EQ(rect->OffsetMax(), Vec2(600, 0));
}

TEST(Canvas, FitsTheReferenceInsideAnyScreenFromTheStart) {
    // The smaller of the two screen-to-reference ratios wins. For 540 by 1260 these are 0.5 and
    // about 0.66, so the canvas measures 1080 by 2520 units.
    const std::vector<std::pair<glm::ivec2, Vec2>> cases{
        {{540, 960}, {1080, 1920}}, {{540, 1260}, {1080, 2520}}, {{720, 960}, {1440, 1920}}};
    for (const auto& [screen, size] : cases) {
        Harness engine({.screenSize = screen});
        const auto rect =
            engine
                .Spawn(
                    R"({"components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {"mode": "FitReference"}}})")
                ->GetComponent<RectTransform>();
        EXPECT_EQ(rect->Size(), size);
        EXPECT_EQ(rect->WorldBounds(), Rect::FromCorners({}, screen));
    }
}

TEST(Canvas, FollowsANewScaleFactorAtOnce) {
    Harness engine;
    SpawnCanvas(engine, R"({"name": "Box", "components": {"RectTransform": {"anchor": "TopRight", "size": 100}}})")
        ->AddComponent<CanvasScaler>()
        ->SetScaleFactor(2);
    EXPECT_EQ(OnCanvas(".")->Size(), Vec2(540, 960));
    // Sizes are in pixels here: 100 units become 200, centred on the corner at (1080, 1920).
    EXPECT_THAT(ScreenBox("Box"), ElementsAre(980, 1820, 200, 200));
}

TEST(Canvas, GetsItsAuthoredRectangleBackWhenItIsNestedAgain) {
    Harness engine;
    SpawnCanvas(engine, "");
    const auto dialog =
        engine.Spawn(R"({"name": "Dialog", "components": {"RectTransform": {"anchor": "Stretch", "margins": 40},
            "Canvas": {}}})");
    dialog->SetName("Dialog");
    // Lets the dialog live through a frame as a root canvas, whose rectangle follows the screen,
    // before it is nested.
    engine.Frame();

    dialog->GetTransform().SetParent(OnCanvas("."), KeepPose::Local);
    engine.Frame();
    EXPECT_THAT(ScreenBox("Dialog"), ElementsAre(40, 40, 1000, 1840));
}

} // namespace
