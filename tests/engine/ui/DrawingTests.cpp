/*
 * Spawns small canvases from JSON and checks how they are drawn, in two ways: some tests capture
 * the rendered picture and read pixels, others run a CanvasPainter of their own into an
 * OverlayList and count batches, indices or vertices. Pixel rows count upwards from the bottom of
 * the 200 × 200 screen, so an unplaced graphic is centred on (100, 100). Siblings are drawn in the
 * order they are listed, unless a canvas overrides the sorting. The two table-driven tests tint
 * the default image material, which graphics share, so each case sets it before painting and puts
 * it back to white afterwards.
 */
#include "engine/core/Lifetime.h"
#include "engine/render/OverlayList.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/canvas/CanvasPainter.h"
#include "engine/ui/graphics/Text.h"
#include "support/Pixels.h"

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

/// Adds its colour to what lies under it.
constexpr std::string_view AdditiveMaterial = R"({"type": "Material", "shader": "shaders/Image.json",
    "inputs": {"floats": {"_SrcBlend": 1, "_DstBlend": 1}}})";

// Ends in a comma because the test's own objects are appended straight after it in the same JSON
// list. What follows must therefore start with an object.
constexpr std::string_view Backdrop =
    R"({"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#000000"}}},)";

class UiDrawing : public Test {
protected:
    // The backdrop comes first in the list, so it lies beneath the children. It gives Ink() a
    // known black to compare with, and translucent colours a known base to blend with.
    Handle<SceneObject> SpawnOnBlack(std::string_view children) {
        return SpawnCanvas(engine, std::string(Backdrop).append(children));
    }

    /// The box around the pixels that are not black.
    Rect Ink() const {
        // Scans one captured picture and widens the box pixel by pixel. It starts inside out, with
        // min at the picture's size and max at 0, so that the first coloured pixel sets both
        // corners; when there is none, the corners stay inverted. A graphic drawn in pure black
        // does not count as ink.
        const Bitmap picture = engine.Capture();
        Vec2 min(picture.Width(), picture.Height());
        Vec2 max(0);
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (picture.At(x, y) != Color32(Colors::Black)) {
                    min = glm::min(min, Vec2(x, y));
                    // The far corner is exclusive: a lone pixel at (5, 5) gives corners (5, 5) and
                    // (6, 6), a box one pixel wide and high.
                    max = glm::max(max, Vec2(x + 1, y + 1));
                }
            }
        }
        return Rect::FromCorners(min, max);
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's canvas.
    Harness engine{{.screenSize = {200, 200}}};
};

// The red square is listed first and would lie under the green one, but its own canvas with order
// 1 lifts it on top. The two nested groups multiply to 0.5 × 0.5 = 0.25, and a quarter of 255 over
// black is 64. The 180-pixel child is cut to its parent's mask, 100 × 60 around (100, 110), which
// spans x 50 to 150 and y 80 to 140.
TEST_F(UiDrawing, FollowsSortingOpacityAndMasks) {
    SpawnOnBlack(R"(
        {"components": {"RectTransform": {"size": 20}, "Image": {"color": "#FF0000"},
            "Canvas": {"overrideSorting": true, "sortingOrder": 1}}},
        {"components": {"RectTransform": {"size": [100, 60], "position": [0, 10]}, "RectMask": {},
            "OpacityGroup": {"alpha": 0.5}}, "children": [{"components": {"RectTransform": {"size": 180},
            "OpacityGroup": {"alpha": 0.5}, "Image": {"color": "#00FF00"}}}]})");
    const Bitmap picture = engine.Capture();
    EXPECT_THAT(picture.At(100, 100), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(130, 100), IsRgb(0, 64, 0));
    EXPECT_EQ(Ink(), (Rect{50, 80, 100, 60}));
}

// The sprite's red 8 × 8 mark is at the top left of the SVG, whose y runs down, while the
// picture's y runs up; it must show at (4, 196), and red at (4, 4) would mean an upside-down
// sprite. The samples 14 pixels from the left or top edge lie past the mark and must be blue.
// Scaling the whole tile to the screen would stretch the mark to 8 × 200 / 30, about 53 pixels,
// and turn them red.
TEST_F(UiDrawing, KeepsASpritesBorderUprightAndUnstretched) {
    engine.WriteContent("Tile.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30"
        data-border="10 10 10 10"><rect width="30" height="30" fill="#0000FF"/>
        <rect width="8" height="8" fill="#FF0000"/></svg>)");
    SpawnOnBlack(R"({"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"sprite": "Tile.svg"}}})");
    const Bitmap picture = engine.Capture();
    EXPECT_THAT(picture.At(4, 196), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(14, 196), IsRgb(0, 0, 255));
    EXPECT_THAT(picture.At(4, 186), IsRgb(0, 0, 255));
    EXPECT_THAT(picture.At(4, 4), IsRgb(0, 0, 255));
}

// A 2:1 sprite in an 80-pixel square keeps its shape as 80 × 40, so it spans y 80 to 120. Its
// shadow, moved down by 10, spans 70 to 110, and the two together give a box from 70 to 120, 50
// high. At y 85 both overlap and white must win, which shows that the shadow is beneath; at y 75
// there is only shadow.
TEST_F(UiDrawing, PreservesAnAspectAndCastsAShadowBeneath) {
    engine.WriteContent("Wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
        <rect width="40" height="20" fill="#FFFFFF"/></svg>)");
    SpawnOnBlack(
        R"({"components": {"RectTransform": {"size": 80}, "DropShadow": {"color": "#FF0000", "offset": [0, -10]},
        "Image": {"sprite": "Wide.svg", "preserveAspect": true}}})");
    EXPECT_EQ(Ink(), (Rect{60, 70, 80, 50}));
    EXPECT_THAT(engine.Capture().At(100, 85), IsRgb(255, 255, 255));
    EXPECT_THAT(engine.Capture().At(100, 75), IsRgb(255, 0, 0));
}

// The label's rectangle spans x 40 to 160 and y 50 to 150. A top-left letter thus starts just
// right of 40 and stays in the upper half. The tolerances leave room for the space a font keeps
// around its glyphs.
TEST_F(UiDrawing, AlignsTextAndShrinksItToFit) {
    SpawnOnBlack(R"({"name": "Label", "components": {"RectTransform": {"size": [120, 100]},
        "Text": {"text": "H", "size": 40, "alignment": "TopLeft", "shrinkToFit": true}}})");
    const Rect letter = Ink();
    EXPECT_NEAR(letter.x, 42, 3);
    EXPECT_GT(letter.y, 100);

    // Eight letters at size 40 are too wide for 120 pixels, so the text has to shrink: its ink
    // ends just short of 160 and is lower than the single letter was.
    OnCanvas<Text>("Label")->SetText("HHHHHHHH");
    EXPECT_NEAR(Ink().Max().x, 155, 5);
    EXPECT_LT(Ink().height, letter.height);
}

// The image is on a child, not on the button's own object, so the tint has to reach down the tree.
// White multiplied by #808080 gives 128.
TEST_F(UiDrawing, DimsAllOfAButtonThatIsOff) {
    SpawnOnBlack(R"({"components": {"RectTransform": {}, "Button": {"interactable": false, "disabledTint": "#808080"}},
        "children": [{"components": {"RectTransform": {"size": 50}, "Image": {}}}]})");
    EXPECT_THAT(engine.Capture().At(100, 100), IsRgb(128, 128, 128));
}

TEST_F(UiDrawing, GreysOnlyTheImageWhoseMaterialDesaturates) {
    SpawnOnBlack(R"({"components": {"RectTransform": {"size": 100}, "Image": {"color": "#FF0000"}}},
        {"name": "Grey", "components": {"RectTransform": {"size": 20}, "Image": {"color": "#FF0000"}}})");
    const auto image = OnCanvas<Graphic>("Grey");
    // Both images start out on the default material, so the grey one gets its own copy before the
    // float is set. Setting it on the shared material would turn the large red square grey too.
    image->SetMaterial(Assets::Copy(image->GetMaterial()));
    image->GetMaterial()->SetFloat("_Desaturate", 1);
    const Bitmap picture = engine.Capture();
    EXPECT_THAT(picture.At(100, 100), IsRgb(76, 76, 76));
    EXPECT_THAT(picture.At(130, 100), IsRgb(255, 0, 0));
}

// Six images go in and two come out: the red square and the white one 50 pixels to its right. Zero
// colour alpha, zero group opacity, a place beyond the screen and a later opaque graphic on top
// each remove one of the others. Two rectangles of two triangles make 2 × 6 = 12 indices, and they
// share one batch.
TEST_F(UiDrawing, SpendsNoTrianglesOnWhatCannotBeSeen) {
    SpawnCanvas(engine, R"(
        {"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#FFFFFF00"}}},
        {"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {}, "OpacityGroup": {"alpha": 0}}},
        {"components": {"RectTransform": {"anchor": "Stretch", "position": [5000, 0]}, "Image": {}}},
        {"components": {"RectTransform": {"size": 10}, "Image": {}}},
        {"components": {"RectTransform": {"size": 20}, "Image": {"color": "#FF0000"}}},
        {"components": {"RectTransform": {"size": 10, "position": [50, 0]}, "Image": {}}})");
    OverlayList overlay;
    CanvasPainter().Paint(overlay);
    // The first white square lies under the red one.
    ASSERT_EQ(overlay.Batches().size(), 1U);
    EXPECT_EQ(overlay.Batches()[0].indexCount, 12U);
}

// Each case puts a graphic between a blue 20-pixel square beneath and a green 10-pixel square on
// top. A covering graphic is reported as the overlay's backdrop colour and takes no triangles, so
// with the blue square dropped only the green one's 6 indices remain. A graphic that hides the
// blue square without filling the screen leaves 12, its own and the green one's. When nothing can
// be dropped, the three rectangles make 18.
TEST_F(UiDrawing, OnlyAnOpaquePlainRectangleOverTheWholeScreenCoversWhatWasDrawnBefore) {
    engine.WriteContent("White.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
        <rect width="10" height="10" fill="#FFFFFF"/></svg>)");
    engine.WriteContent("Additive.json", AdditiveMaterial);
    struct Case {
        std::string_view cover;
        // Whether the painter should report the graphic's colour through Backdrop() instead of
        // drawing it.
        bool covers;
        /// Two triangles a rectangle: a cover drops what lies under it, and so does an opaque rectangle that only
        /// hides the square.
        std::size_t indices;
        /// Of the default image material, which the image shader multiplies in.
        Color material = Colors::White;
    };
    // The cases sit close to the limits. Margins of -50 overshoot the screen and still cover it,
    // while a margin of 1 on one side leaves a strip open, so the blue square is hidden but
    // nothing becomes a backdrop. Alpha FE, one step below opaque, already rules out both savings,
    // as does a group or material alpha of 0.99. The turned bar reaches about 156 pixels from the
    // centre along each axis and does lie over the blue square, yet counts as hiding nothing. The
    // masked graphic is cut to 100 pixels, enough to hide the square.
    const std::array cases{
        Case{R"({"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#FF0000"}}})", true, 6},
        Case{
            R"({"components": {"RectTransform": {"anchor": "Stretch", "margins": -50}, "Image": {"color": "#FF0000"}}})",
            true, 6},
        Case{R"({"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#FF0000FE"}}})", false, 18},
        Case{R"({"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#FF0000"},
            "OpacityGroup": {"alpha": 0.99}}})",
             false, 18},
        Case{R"({"components": {"RectTransform": {"anchor": "Stretch", "margins": [0, 0, 1, 0]},
            "Image": {"color": "#FF0000"}}})",
             false, 12},
        Case{R"({"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"sprite": "White.svg"}}})", false,
             18},
        // A bar across the screen's diagonal: its corners span the screen, and it covers little of it.
        Case{R"({"rotation": [0, 0, 45], "components": {"RectTransform": {"size": [400, 40]},
            "Image": {"color": "#FF0000"}}})",
             false, 18},
        Case{R"({"components": {"RectTransform": {"size": 100}, "RectMask": {}}, "children": [
            {"components": {"RectTransform": {"size": 400}, "Image": {"color": "#FF0000"}}}]})",
             false, 12},
        Case{R"({"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#FF0000"}}})", true, 6,
             Color(0.5F, 1, 1, 1)},
        Case{R"({"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#FF0000"}}})", false, 18,
             Color(1, 1, 1, 0.5F)},
        Case{R"({"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#FF0000"}}})", false, 18,
             Color(1, 1, 1, 0.99F)},
        // Its own material blends additively, whatever its colour.
        Case{R"({"components": {"RectTransform": {"anchor": "Stretch"},
            "Image": {"color": "#FF0000", "material": "Additive.json"}}})",
             false, 18},
    };
    for (const auto& [cover, covers, indices, material] : cases) {
        SCOPED_TRACE(cover);
        // Set before the canvas is spawned and painted, since both its opacity and its colour
        // decide the result.
        Material::DefaultImage()->SetColor(material);
        // Doubled braces come out of the format as single ones. The case's JSON goes in as an
        // argument and is not parsed again, so it keeps ordinary braces.
        const auto canvas = SpawnCanvas(engine, fmt::format(R"(
            {{"components": {{"RectTransform": {{"size": 20}}, "Image": {{"color": "#0000FF"}}}}}}, {},
            {{"components": {{"RectTransform": {{"size": 10}}, "Image": {{"color": "#00FF00"}}}}}})",
                                                            cover));
        OverlayList overlay;
        // A new painter with an empty list makes the counts depend on this case alone, whatever
        // the engine's own painter has drawn.
        CanvasPainter().Paint(overlay);
        // The backdrop has to carry the material's tint as well: red under a material of (0.5, 1,
        // 1, 1) becomes (0.5, 0, 0). On screen that is 127.5, which lround takes up to 128.
        const Color red = Color(1, 0, 0) * material;
        EXPECT_EQ(overlay.Backdrop(), covers ? std::optional(red) : std::nullopt);
        EXPECT_EQ(overlay.Triangles().indices.size(), indices);
        // The centre shows that later graphics are still drawn over the backdrop. The point (10,
        // 10) lies outside both squares, so it shows the backdrop itself.
        if (covers) {
            EXPECT_THAT(engine.Capture().At(100, 100), IsRgb(0, 255, 0));
            EXPECT_THAT(engine.Capture().At(10, 10), IsRgb(static_cast<int>(std::lround(red.r * 255)), 0, 0));
        }
        // Removed at once, so that this canvas is not painted along with the next case's.
        DestroyImmediate(canvas);
        Material::DefaultImage()->SetColor(Colors::White);
    }
}

// Each case paints one graphic over another and looks for the blue of the square in the vertices.
// The covering graphic need not fill the screen: it is enough that its opaque part contains the
// whole of what lies under it.
TEST_F(UiDrawing, LeavesOutWhatLiesWhollyUnderAnOpaquePartOfALaterGraphic) {
    // Rounded corners, as a panel has: its middle slice is opaque, its corners are not.
    engine.WriteContent("Panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30"
        data-border="10 10 10 10"><rect width="30" height="30" rx="9" fill="#FFFFFF"/></svg>)");
    engine.WriteContent("Ring.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30"
        data-border="10 10 10 10"><rect x="2" y="2" width="26" height="26" fill="none" stroke="#FFFFFF"
        stroke-width="4"/></svg>)");
    engine.WriteContent("Additive.json", AdditiveMaterial);
    constexpr std::string_view Square =
        R"({"components": {"RectTransform": {"size": 20}, "Image": {"color": "#0000FF"}}})";
    // Spans 152 to 160 on both axes. A 120-pixel graphic ends at 160 and its 10-pixel border
    // starts at 150, so this square lies wholly inside the top right corner slice.
    constexpr std::string_view InTheCorner =
        R"({"components": {"RectTransform": {"size": 8, "position": [56, 56]}, "Image": {"color": "#0000FF"}}})";
    constexpr std::string_view Plain =
        R"({"components": {"RectTransform": {"size": 120}, "Image": {"color": "#FF0000"}}})";
    constexpr std::string_view Panel =
        R"({"components": {"RectTransform": {"size": 120}, "Image": {"sprite": "Panel.svg", "color": "#1E2447"}}})";
    struct Case {
        std::string_view under;
        std::string_view over;
        bool hidden;
        /// Of the default image material, which the image shader multiplies in.
        Color material = Colors::White;
    };
    // The square spans 90 to 110. Moved by 55 it reaches 165, past the cover's edge at 160, so it
    // has to stay. A 30-pixel mask leaves 85 to 115 of the cover, which still contains the square;
    // a 10-pixel mask leaves 95 to 105, which does not. The ring is the reverse of the panel: its
    // middle slice is empty and shows what is beneath. With Plain under Square, blue is the later
    // and smaller graphic, so nothing is left out.
    const std::array cases{
        Case{Square, Plain, true},
        Case{Square, Panel, true},
        Case{R"({"components": {"RectTransform": {"size": 20, "position": [55, 0]}, "Image": {"color": "#0000FF"}}})",
             Plain, false},
        Case{InTheCorner, Plain, true},
        // Only the middle slice counts: the corners show what lies under them.
        Case{InTheCorner, Panel, false},
        Case{Plain, Square, false},
        Case{Square, R"({"components": {"RectTransform": {"size": 120}, "Image": {"color": "#FF0000FE"}}})", false},
        Case{Square, R"({"components": {"RectTransform": {"size": 120}, "Image": {"sprite": "Ring.svg"}}})", false},
        Case{Square, R"({"components": {"RectTransform": {"size": 120}, "Image": {"color": "#FF0000"},
            "OpacityGroup": {"alpha": 0.99}}})",
             false},
        Case{Square, R"({"rotation": [0, 0, 10], "components": {"RectTransform": {"size": 120},
            "Image": {"color": "#FF0000"}}})",
             false},
        // What a mask leaves of it hides what lies under that.
        Case{Square,
             R"({"components": {"RectTransform": {"size": 30}, "RectMask": {}}, "children": [)"
             R"({"components": {"RectTransform": {"size": 120}, "Image": {"color": "#FF0000"}}}]})",
             true},
        Case{Square,
             R"({"components": {"RectTransform": {"size": 10}, "RectMask": {}}, "children": [)"
             R"({"components": {"RectTransform": {"size": 120}, "Image": {"color": "#FF0000"}}}]})",
             false},
        Case{Square, Plain, false, Color(1, 1, 1, 0.5F)},
        Case{Square, Panel, false, Color(1, 1, 1, 0.99F)},
        // Its own material blends additively, whatever its colour.
        Case{Square,
             R"({"components": {"RectTransform": {"size": 120}, "Image": {"color": "#FF0000",
                "material": "Additive.json"}}})",
             false},
    };
    for (const auto& [under, over, hidden, material] : cases) {
        SCOPED_TRACE(std::string(under) + " under " + std::string(over));
        Material::DefaultImage()->SetColor(material);
        const auto canvas = SpawnOnBlack(fmt::format("{}, {}", under, over));
        OverlayList overlay;
        CanvasPainter().Paint(overlay);
        // A blue square that is drawn adds six vertices. No covering graphic uses pure blue, so
        // nothing else is counted, and the material's tint does not disturb the match because it
        // is not part of the vertex colour.
        EXPECT_EQ(std::ranges::count(overlay.Triangles().vertices, Color32(0, 0, 255), &Vertex::color), hidden ? 0 : 6);
        DestroyImmediate(canvas);
        Material::DefaultImage()->SetColor(Colors::White);
    }

    // The engine's own painter, from one frame to the next, sees the material turn translucent.
    SpawnOnBlack(fmt::format("{}, {}", Square, Plain));
    EXPECT_THAT(engine.Capture().At(100, 100), IsRgb(255, 0, 0));
    Material::DefaultImage()->SetColor(Color(1, 1, 1, 0.5F));
    // Half-transparent blue over black gives about 128, and half-transparent red on top halves
    // that to about 64. Had the painter gone on leaving the square out, blue would be 0.
    EXPECT_GT(engine.Capture().At(100, 100).b, 32);
}

} // namespace
