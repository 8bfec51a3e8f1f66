/*
 * Checks how cameras map points and how their pictures combine. The first test compares projected
 * coordinates with values worked out by hand. The others put coloured squares before the stage's
 * camera, often add a second one, and read single pixels of the result, so that a colour tells
 * which camera drew last and what it had cleared.
 */
#include "Stage.h"
#include "engine/core/Lifetime.h"
#include "engine/render/QualitySettings.h"

using namespace Engine;
using namespace Testing;

namespace {

using Cameras = Stage;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01F;
}

TEST(CameraMappings, FollowTheVerticalFieldOfView) {
    Harness engine({.screenSize = {1000, 2000}});
    // Ten units up and looking straight down, with world z pointing up in the picture. At 90
    // degrees the half height at distance 10 is 10, and the 1:2 screen makes the half width 5.
    const auto camera = engine
                            .Spawn(R"({"position": [0, 10, 0], "rotation": [90, 0, 0],
        "components": {"Camera": {"fieldOfView": 90}}})")
                            ->GetComponent<Camera>();

    EXPECT_THAT(camera->WorldToViewportPoint({5, 0, 10}), IsNear(Vec3(1, 1, 10)));
    // x = -2.5 is half way to the left edge, a quarter of the width: 250 of 1000 pixels.
    EXPECT_THAT(camera->WorldToScreenPoint({-2.5F, 0, 0}), IsNear(Vec3(250, 1000, 10)));
    // Ten units behind the camera: the depth is negative, and dividing by it mirrors the point
    // from corner (1, 1) to (0, 0).
    EXPECT_THAT(camera->WorldToViewportPoint({5, 20, 10}), IsNear(Vec3(0, 0, -10)));

    // The texture is half as large, but screen points still count in pixels of the screen.
    camera->SetTargetTexture(RenderTexture::Create("Half", 500, 1000, 24));
    EXPECT_THAT(camera->WorldToScreenPoint({-2.5F, 0, 0}), IsNear(Vec3(250, 1000, 10)));

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4);
    // Half height 4 and half width 2 put x = 1 at 0.75 and z = -4 at the lower edge. The depth is
    // 10 + 90.
    EXPECT_THAT(camera->WorldToViewportPoint({1, -90, -4}), IsNear(Vec3(0.75F, 0, 100)));
}

TEST_F(Cameras, TheMainOneIsMarkedAndEnabled) {
    // The stage has a camera already, but an unmarked one does not count.
    EXPECT_FALSE(Camera::Main());
    const auto marked = engine.Spawn(R"({"components": {"Camera": {"main": true}}})")->GetComponent<Camera>();
    EXPECT_EQ(Camera::Main(), marked);
    marked->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(Cameras, ShowXToTheRightYUpAndZAway) {
    camera->SetOrthographic(false);
    AddSquare({3, 3, 0}, "#FF0000");
    // Farther away, so depth must hide it whatever order the queues give.
    AddSquare({3, 3, 1}, "#00FF00", R"("renderQueue": 2001)");

    const Bitmap picture = engine.Capture();
    EXPECT_THAT(picture.At(75, 75), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(25, 75), IsRgb(0, 0, 0));
    EXPECT_THAT(picture.At(75, 25), IsRgb(0, 0, 0));
    // This point and the next lie on either side of the square's outer edge.
    EXPECT_THAT(Seen(4.8F, 4.8F), IsRgb(255, 0, 0));
    EXPECT_THAT(Seen(5.3F, 4.8F), IsRgb(0, 0, 0));
}

TEST_F(Cameras, DrawByDepthTheirOwnLayersOverWhatTheyDoNotClear) {
    AddSquare({0, 0, 0}, "#FF0000");
    AddSquare({2, 0, 5}, "#00FF00")->Owner().SetLayer(1);
    camera->SetCullingMask(LayerMask::Of(0));
    const Handle<Camera> second = AddCamera();
    second->SetCullingMask(LayerMask::Of(1));

    // The second camera draws later and clears everything at first, which wipes out the red
    // square.
    EXPECT_THAT(Seen(-1), IsRgb(0, 0, 0));
    second->SetClearFlags(ClearFlags::Depth);
    EXPECT_THAT(Seen(-1), IsRgb(255, 0, 0));
    // With the depth cleared, green covers red although it is farther away. Under Nothing, below,
    // the first camera's depth remains and red wins where the two overlap.
    EXPECT_THAT(Seen(1), IsRgb(0, 255, 0));
    second->SetClearFlags(ClearFlags::Nothing);
    EXPECT_THAT(Seen(1), IsRgb(255, 0, 0));
    EXPECT_THAT(Seen(3), IsRgb(0, 255, 0));
    // Now the second camera draws first, and the other one clears its picture away.
    second->SetDepth(-1);
    EXPECT_THAT(Seen(3), IsRgb(0, 0, 0));
}

TEST_F(Cameras, APictureDrawnIntoATextureIsBlittedUprightBeforeALaterCameraDraws) {
    AddSquare({2, 2, 0}, "#FF0000");
    const Handle<Camera> effects = AddCamera();
    // This camera shows nothing itself; it serves as a moment after the first camera has finished,
    // at which the texture is copied to the screen.
    effects->SetCullingMask({});
    effects->SetClearFlags(ClearFlags::Nothing);
    int blits = 0;
    effects->BeforeRender()
        .Subscribe([&] {
            Graphics::BlitToScreen(*camera->TargetTexture());
            ++blits;
        })
        .AddTo(*effects);

    // With 4 samples the texture has to be resolved before it can be copied, so both kinds are
    // tried.
    for (const int samples : {1, 4}) {
        Destroy(camera->TargetTexture());
        camera->SetTargetTexture(RenderTexture::Create("Small", Side / 2, Side / 2, 24, samples));
        engine.Frame();
        EXPECT_THAT(Seen(2, 2), IsRgb(255, 0, 0));
        EXPECT_THAT(Seen(2, -2), IsRgb(0, 0, 0));
    }
    // Two looks in each of two passes make four; the plain Frame() calls add none.
    EXPECT_EQ(blits, 4) << "only drawn frames announce themselves";
}

TEST_F(Cameras, ATextureThatOneDrewShowsUprightOnAMesh) {
    AddSquare({0, 3, 0}, "#FF0000")->Owner().SetLayer(1);
    const Handle<Camera> photographer = AddCamera();
    // Draws first, so that the texture is complete when the mesh shows it. The separate layers
    // keep the mesh out of the photo and the red square off the screen.
    photographer->SetDepth(-1);
    photographer->SetCullingMask(LayerMask::Of(1));
    photographer->SetBackgroundColor({0, 0, 1});
    photographer->SetTargetTexture(RenderTexture::Create("Photo", Side, Side, 16, 4));
    camera->SetCullingMask(LayerMask::Of(0));
    AddSquare({0, 0, 0}, "#FFFFFF")->SharedMaterial()->SetMainTexture(photographer->TargetTexture());

    EXPECT_THAT(Seen(0, 1), IsRgb(255, 0, 0));
    EXPECT_THAT(Seen(0, -1), IsRgb(0, 0, 255));
}

TEST_F(Cameras, TheHighestQualityLevelSmoothsEdges) {
    AddSquare({0.05F, 2, 0}, "#FFFFFF");
    QualitySettings& quality = QualitySettings::Current();
    ASSERT_THAT(quality.Names(), testing::ElementsAre("Low", "Medium", "High", "Ultra"));

    quality.SetLevel(0);
    EXPECT_THAT(engine.Capture().At(70, 70).r, testing::AnyOf(0, 255));
    quality.SetLevel(3);
    // The square's edge runs through this pixel. Without smoothing it is wholly in or out; here it
    // must come out about half covered.
    EXPECT_NEAR(engine.Capture().At(70, 70).r, 128, 40);
    EXPECT_THROW(quality.SetLevel(4), std::out_of_range);
}

} // namespace
