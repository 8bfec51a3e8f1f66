/*
 * Covers what is painted over the world and how finished pictures leave the engine. The fixture
 * keeps an overlay list that the renderer asks for through a callback, so a test changes the list
 * and captures again. Overlay coordinates are screen pixels from the lower left, while the squares
 * behind them are placed in world units. Later tests swap the display, load a complete scene and
 * write captures to disk.
 */
#include "Stage.h"
#include "engine/render/OverlayList.h"

#include <fstream>
#include <sstream>

using namespace Engine;
using namespace Testing;

namespace {

class Overlay : public Stage {
protected:
    Overlay() {
        // Hands over a copy, so `overlay` keeps its quads from frame to frame until a test clears
        // it.
        Graphics::SetOverlaySource([this](OverlayList& list) { list = overlay; });
    }

    void Paint(Rect area, Color color, const OverlayList::Style& style = {}) {
        // Corners are built from the centre and half the size: an area of {25, 25, 50, 50} has its
        // centre at (50, 50) and reaches 25 to each side.
        const Vec3 half(area.Size() / 2.0F, 0);
        overlay.Add(style, QuadCorners({area.Center(), 0}, Axis::Right * half, Axis::Up * half, color),
                    Geometry::QuadIndices);
    }

    static constexpr Rect Everywhere{0, 0, Side, Side};
    OverlayList overlay;
};

TEST_F(Overlay, IsPaintedInOrderOverTheWorldWithinItsClipsInFewCalls) {
    AddSquare({0, 0, -9}, "#0000FF", "", 10);
    Paint({0, 0, 50, 50}, {1, 0, 0});
    // Half opaque, so it mixes evenly with what is beneath: (127, 128, 0) over red and (0, 128,
    // 127) over the blue square.
    Paint({25, 25, 50, 50}, {0, 1, 0, 0.5F});
    Paint(Everywhere, Colors::White, {.clip = Rect{80, 10, 10, 10}});

    const Bitmap picture = engine.Capture();
    EXPECT_THAT(picture.At(10, 10), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(40, 40), IsRgb(127, 128, 0));
    EXPECT_THAT(picture.At(60, 60), IsRgb(0, 128, 127));
    // The clip covers 80 to 90 and 10 to 20. Its lower bounds belong to it and its upper ones do
    // not, as the next two pixels show.
    EXPECT_THAT(picture.At(80, 10), IsRgb(255, 255, 255));
    EXPECT_THAT(picture.At(90, 10), IsRgb(0, 0, 255));
    EXPECT_THAT(picture.At(80, 20), IsRgb(0, 0, 255));
    // One for the square, one shared by the red and green quads, which have the same style, and
    // one for the clipped quad.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);
}

TEST_F(Overlay, ACoverHidesTheCamerasWhichAreNeitherAnnouncedNorDrawnUnderIt) {
    AddSquare({0, 0, -9}, "#0000FF", "", 10);
    int announced = 0;
    const auto counting = camera->BeforeRender().Subscribe([&] { ++announced; });
    overlay.Cover({0, 1, 0});
    Paint({0, 0, 50, 50}, {1, 0, 0});

    Bitmap picture = engine.Capture();
    EXPECT_THAT(picture.At(10, 10), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(60, 60), IsRgb(0, 255, 0));
    EXPECT_EQ(announced, 0);
    // The red quad alone: the cover itself costs no draw call.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);

    // Drops the cover together with the quads, so the camera is announced and drawn again.
    overlay.Clear();
    Paint({0, 0, 50, 50}, {1, 0, 0});
    picture = engine.Capture();
    EXPECT_THAT(picture.At(60, 60), IsRgb(0, 0, 255));
    EXPECT_EQ(announced, 1);
}

TEST_F(Overlay, ShowsATextureUprightWithoutFringesAndFollowsItsChanges) {
    camera->SetBackgroundColor(Colors::White);
    // The first row is the top one: opaque red above fully transparent black.
    const auto texture = Texture::Create("Flag", 1, 2, PixelFormat::Rgba8, {255, 0, 0, 255, 0, 0, 0, 0});
    Paint(Everywhere, Colors::White, {texture});
    EXPECT_THAT(Seen(0, 4), IsRgb(255, 0, 0));
    // Just above the middle the filter takes about 0.51 of the red row, leaving 0.49 of white: 255
    // * 0.49 = 125. Red stays at 255 because the transparent texel's black does not bleed in.
    EXPECT_THAT(Seen(0, 0), IsRgb(255, 125, 125));

    // The overlay is not painted again; the quad refers to the texture and must show its new
    // contents.
    texture->SetPixels(0, 1, 1, 1, std::array<std::uint8_t, 4>{0, 255, 0, 255});
    EXPECT_THAT(Seen(0, -4), IsRgb(0, 255, 0));
    EXPECT_THAT(Seen(0, 4), IsRgb(255, 0, 0));
    EXPECT_THROW(texture->SetPixels(0, 2, 1, 1, std::array<std::uint8_t, 4>{}), std::out_of_range);
}

TEST_F(Overlay, DesaturatesThroughAMaterial) {
    // A copy, because the default material is shared and the second quad has to stay red.
    const Handle<Material> grey = Assets::Copy(Material::DefaultImage());
    grey->SetFloat("_Desaturate", 1);
    Paint({0, 0, 50, Side}, {1, 0, 0}, {.material = grey});
    Paint({50, 0, 50, Side}, {1, 0, 0});
    // Red's usual share of brightness is 0.299, and 0.299 * 255 is 76.
    EXPECT_THAT(Seen(-2), IsRgb(76, 76, 76));
    EXPECT_THAT(Seen(2), IsRgb(255, 0, 0));
}

TEST_F(Overlay, DrawsADistanceFieldAsAFillWithinAnOutline) {
    std::array<Vertex, 4> corners = QuadCorners({50, 50, 0}, {50, 0, 0}, {0, 50, 0}, Color{1, 0, 0});
    for (Vertex& corner : corners) {
        corner.outlineColor = Color{0, 0, 1};
        corner.outlineWidth = 0.25F;
    }
    // Two texels, 0 and 255, stretched over the screen make a ramp from left to right. The points
    // below read about 0.2, 0.3 and 0.55. The fill starts at 0.5 and the outline reaches 0.25
    // lower, so they show nothing, outline and fill.
    overlay.Add({Texture::Create("Ramp", 2, 1, PixelFormat::R8, {0, 255})}, corners, Geometry::QuadIndices);
    EXPECT_THAT(Seen(-1.5F), IsRgb(0, 0, 0));
    EXPECT_THAT(Seen(-1), IsRgb(0, 0, 255));
    EXPECT_THAT(Seen(0.2F), IsRgb(255, 0, 0));
}

/// Its window has been made narrower than the screen that the game sees.
class ResizedDisplay final : public Display {
public:
    explicit ResizedDisplay(std::unique_ptr<Display> window) : _window(std::move(window)) {}

    // Twice as wide as what can be drawn on, so the game's 200 by 100 screen has to fit into 100
    // by 100 pixels.
    glm::ivec2 ScreenSize() const override { return DrawableSize() * glm::ivec2(2, 1); }
    glm::ivec2 DrawableSize() const override { return _window->DrawableSize(); }
    float Dpi() const override { return _window->Dpi(); }
    Rect SafeArea() const override { return _window->SafeArea(); }
    bool IsVisible() const override { return true; }
    void MakeContextCurrent() override { _window->MakeContextCurrent(); }
    // Counts instead of passing the call on, which lets a test see how many frames were shown.
    void Present() override { ++presented; }
    void SetVerticalSync(bool) override {}

    int presented = 0;

private:
    std::unique_ptr<Display> _window;
};

TEST_F(Overlay, AResizedWindowShowsEveryFrameAndIsCapturedAtTheScreensSize) {
    std::unique_ptr<Display>& display = Platform::Current().display;
    // The old display is moved into the wrapper before the slot is assigned, so the wrapper owns
    // it and the reference stays valid.
    display = std::make_unique<ResizedDisplay>(std::move(display));
    AddSquare({-3, 3, 0}, "#FF0000");
    Paint({100, 0, 100, 100}, Colors::White, {.clip = Rect{150, 0, 50, 20}});
    engine.Frames(3);
    EXPECT_EQ(static_cast<ResizedDisplay&>(*display).presented, 3);

    const Bitmap picture = engine.Capture();
    ASSERT_EQ(picture.Width(), 2 * Side);
    EXPECT_THAT(picture.At(70, 80), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(160, 10), IsRgb(255, 255, 255));
    // Inside the white quad but above its clip, which ends at y = 20.
    EXPECT_THAT(picture.At(160, 90), IsRgb(0, 0, 0));
}

TEST(Showcase, FloorShadowsFiguresAndButtonsShareOnePicture) {
    Harness engine({.firstScene = "Showcase", .screenSize = {540, 960}});
    engine.Seconds(1);
    const Bitmap picture = engine.Capture();
    // Finds the pixel through the scene's own camera, so the checks name places in the world.
    const auto at = [&](Vec3 world) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(world);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };

    EXPECT_THAT(at({-4.5F, 0, 1.5F}), IsRgb(0xF6, 0xE7, 0xC8)) << "a light tile";
    // A lit light tile has 0xF6 in red, so a value below 0xE0 means that the floor is darkened
    // here.
    EXPECT_LT(at({4, 0, -4.5F}).r, 0xE0) << "the shadow beside the red figure";
    EXPECT_GT(at({0, 1.5F, 0}).b, at({0, 1.5F, 0}).r + 64) << "a blue head";
    EXPECT_GT(picture.At(150, 215).g, picture.At(150, 215).r + 64) << "the green button";
}

using Captures = Stage;

TEST_F(Captures, AreWrittenAsPngOrReportedAsFailed) {
    AddSquare({3, 3, 0}, "#FF8000");
    const std::filesystem::path file = engine.DataFolder().Path() / "shot.png";
    ASSERT_TRUE(Graphics::CaptureScreen(file));
    // Reads the whole file back and decodes it, so the exact colours below have passed through the
    // PNG.
    const Bitmap saved = Bitmap::Decode((std::ostringstream() << std::ifstream(file).rdbuf()).str());
    EXPECT_EQ(saved.At(80, 80), Color32(255, 128, 0));
    EXPECT_EQ(saved.At(80, 20), Color32(0, 0, 0));

    // Uses the file just written as if it were a folder, where nothing can be created.
    EXPECT_FALSE(Graphics::CaptureScreen(file / "below-a-file.png"));
    EXPECT_THAT(engine.TakeErrors(), testing::ElementsAre(testing::HasSubstr("below-a-file.png")));
}

} // namespace
