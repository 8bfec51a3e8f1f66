/*
 * Checks the texture the main camera draws into and the second camera that brings it to the
 * screen, across levels, screen sizes, enabling orders and camera changes. Pass saves a level,
 * lets InitManager apply it and then fetches the ImageEffects component; tests that need the state
 * before InitManager use the fixture or a bare harness instead. The texture's size follows the
 * data applied at the start, while its sample count follows the engine's active level, so the two
 * can differ after SetQuality. Colours are checked by capturing the screen and reading the pixel
 * at a projected world position.
 */
#include "GraphicsFixture.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/materials/ShaderInputs.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/Transform.h"
#include "shell/graphics/ImageEffects.h"
#include "support/Pixels.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Vantoru::GameGraphics;
using namespace testing;

namespace {

/// A level for each way of downsampling, and one without the pass.
constexpr const char* EveryDownsample = R"({"type": "QualityConfig", "qualitySettingsDict": {
    "Low": {"GeneralDownsample": "Downsample4x4"}, "Medium": {"GeneralDownsample": "Downsample2x2"},
    "High": {"GeneralDownsample": "Native"}, "Ultra": {"PostProcessEnabled": false}}})";

// The level is stored as a preference before the engine starts, so InitManager reads it instead of
// judging the device; High, for example, is written as 2.
HarnessSettings AtLevel(Quality level, glm::ivec2 screenSize = {1080, 1920}) {
    return {.preferences = fmt::format(R"({{"qualitySettings": {}}})", static_cast<int>(level)),
            .screenSize = screenSize};
}

class Pass {
public:
    explicit Pass(HarnessSettings settings, std::optional<std::string> config = EveryDownsample)
        : graphics(std::move(settings), std::move(config)) {
        // InitManager adds the ImageEffects component, so it has to run before the lookup on the
        // next line.
        graphics.manager->InitManager();
        effects = graphics.Find("Quality Camera")->GetComponent<ImageEffects>();
    }

    Handle<Camera> MainCamera() const { return graphics.Find("Main Camera")->GetComponent<Camera>(); }
    Handle<Camera> EffectsCamera() const { return graphics.Find("Quality Camera")->GetComponent<Camera>(); }

    // A size of zero stands for no texture, so a comparison fails with a readable value instead of
    // going through an empty handle.
    glm::ivec2 TextureSize() const {
        const Handle<RenderTexture> texture = effects->MainCameraRT();
        return texture ? glm::ivec2(texture->Width(), texture->Height()) : glm::ivec2(0);
    }

    /// An unlit square of 3 units, turned by `degrees` about the view.
    void AddSquare(Vec2 position, std::string_view color, float degrees = 0) {
        // Doubled braces come out as single ones in the JSON; the four single pairs take x, y, the
        // angle and the colour.
        graphics.engine.Spawn(fmt::format(R"({{"position": [{}, {}, 0], "rotation": [0, 0, {}], "scale": 3,
            "components": {{"MeshRenderer": {{
            "mesh": "meshes/Quad.json", "materials": [{{"shader": "shaders/Unlit.json", "color": "{}"}}]}}}}}})",
                                          position.x, position.y, degrees, color));
    }

    // The point is projected at z 0, the plane in which AddSquare places its squares. Pixel
    // fractions are cut off, so choose points well inside a square rather than on its edge.
    Color32 Seen(const Bitmap& picture, Vec2 world) const {
        const Vec3 pixel = MainCamera()->WorldToScreenPoint({world, 0});
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    GraphicsFixture graphics;
    Handle<ImageEffects> effects;
};

TEST(ImageEffects, TheMainCamerasTextureFollowsTheLevelsDownsampling) {
    struct Case {
        Quality level;
        glm::ivec2 screen;
        glm::ivec2 texture;
    };
    // Downsample4x4 divides both sides by 4, so 1080 becomes 270. The odd width 1081 halves to
    // 540.5 and must be rounded down to 540.
    const Case cases[] = {
        {Quality::Low, {1080, 1920}, {270, 480}},
        {Quality::Medium, {1080, 1920}, {540, 960}},
        {Quality::Medium, {1081, 1920}, {540, 960}},
        {Quality::High, {1080, 1920}, {1080, 1920}},
    };
    for (const auto& [level, screen, texture] : cases) {
        const Pass pass(AtLevel(level, screen));
        ASSERT_TRUE(pass.effects);
        EXPECT_EQ(pass.TextureSize(), texture) << EnumName(level) << " on " << screen.x;
        EXPECT_EQ(pass.MainCamera()->TargetTexture(), pass.effects->MainCameraRT());
        // A level with antiAliasing 0 still draws one sample per pixel, hence the lower bound of
        // 1.
        EXPECT_EQ(pass.effects->MainCameraRT()->Samples(),
                  std::max(1, QualitySettings::Current().Active().antiAliasing));
        EXPECT_EQ(pass.effects->MainCameraRT()->DepthBits(), 24);
    }
}

TEST(ImageEffects, ADownsampledFrameReachesTheScreenUprightAndIsPublishedToShaders) {
    Pass pass(AtLevel(Quality::Medium, {540, 960}));
    // Red above and green below would change places if the copy were upside down, and blue stands
    // on the left alone to reveal a mirrored one.
    pass.AddSquare({0, 2.5F}, "#FF0000");
    pass.AddSquare({0, -2.5F}, "#00FF00");
    pass.AddSquare({-2, 4.5F}, "#0000FF", 20);
    pass.graphics.engine.Frame();
    ASSERT_EQ(pass.TextureSize(), glm::ivec2(270, 480));

    const Bitmap picture = pass.graphics.engine.Capture();
    picture.SavePng(testing::TempDir() + "image-effects-downsampled.png");
    EXPECT_THAT(pass.Seen(picture, {0, 2.5F}), IsRgb(255, 0, 0));
    EXPECT_THAT(pass.Seen(picture, {0, -2.5F}), IsRgb(0, 255, 0));
    EXPECT_THAT(pass.Seen(picture, {-2, 4.5F}), IsRgb(0, 0, 255));
    // No square reaches this point: red covers x from -1.5 to 1.5 and y from 1 to 4. The
    // background must show here, where a mirrored picture would have blue.
    EXPECT_THAT(pass.Seen(picture, {2, 4.5F}), IsRgb(0x20, 0x30, 0x40));

    const ShaderInputs& global = ShaderInputs::Global();
    EXPECT_EQ(global.textures.At("_InputSampler0"), Handle<Texture>(pass.effects->MainCameraRT()));
    // The vector holds the width and height followed by their reciprocals, which give the size of
    // one texel in texture coordinates.
    EXPECT_EQ(global.vectors.At("_InputSampler0Size"), Vec4(270, 480, 1.0F / 270, 1.0F / 480));
    // An empty handle removes the published texture but leaves its size vector in place, so the
    // presence of the size does not prove that a texture is set.
    pass.effects->SetInputSampler({}, 0);
    EXPECT_FALSE(global.textures.Contains("_InputSampler0"));
    EXPECT_TRUE(global.vectors.Contains("_InputSampler0Size"));
}

TEST(ImageEffects, TheEffectsCameraDrawsNothingOfItsOwnJustAfterTheMainOne) {
    Pass pass(AtLevel(Quality::High, {90, 160}));
    const Handle<Camera> main = pass.MainCamera();
    // These values change after the effects camera was set up, so the checks below hold only if it
    // is brought into line again around drawing. Its depth must end one above the main camera's,
    // here 3 + 1 = 4.
    main->SetDepth(3);
    main->SetFieldOfView(40);
    main->GetTransform().SetPosition({1, 2, -10});
    pass.graphics.engine.Frame();
    pass.graphics.engine.Capture();

    const Handle<Camera> effects = pass.EffectsCamera();
    EXPECT_EQ(effects->CullingMask(), LayerMask());
    EXPECT_EQ(effects->GetClearFlags(), ClearFlags::Nothing);
    EXPECT_FALSE(effects->AllowsOcclusionCulling());
    EXPECT_FALSE(effects->AllowsHdr());
    EXPECT_EQ(effects->Depth(), 4);
    EXPECT_EQ(effects->FieldOfView(), 40);
    EXPECT_EQ(effects->GetTransform().Position(), Vec3(1, 2, -10));
}

TEST(ImageEffects, EveryQualityChangeBuildsTheTextureAfresh) {
    Pass pass(AtLevel(Quality::Medium, {90, 160}));
    const Handle<RenderTexture> first = pass.effects->MainCameraRT();
    ASSERT_EQ(first->Samples(), 1);

    // Ultra has no pass in this configuration, yet the texture is rebuilt, because the applied
    // data is still Medium's and halves 90 x 160 to 45 x 80. Handles to the old texture turn empty
    // within this call, so fetch the texture again after a change.
    pass.graphics.manager->SetQuality(Quality::Ultra);
    EXPECT_FALSE(first) << "destroyed at once";
    EXPECT_EQ(pass.TextureSize(), glm::ivec2(45, 80)) << "the applied settings stay those of the start";
    EXPECT_EQ(pass.effects->MainCameraRT()->Samples(), 4) << "the engine's level is the new one";
    EXPECT_EQ(pass.MainCamera()->TargetTexture(), pass.effects->MainCameraRT());
}

TEST(ImageEffects, ALevelWithoutThePassLeavesTheMainCameraOnTheScreenForGood) {
    Pass pass(AtLevel(Quality::Ultra, {90, 160}));
    pass.AddSquare({0, 0}, "#FF0000");
    EXPECT_FALSE(pass.effects->Enabled());
    EXPECT_FALSE(pass.EffectsCamera()->Enabled());
    EXPECT_FALSE(pass.MainCamera()->TargetTexture());
    EXPECT_THAT(pass.Seen(pass.graphics.engine.Capture(), {0, 0}), IsRgb(255, 0, 0));

    // High does have the pass, but the applied settings are still Ultra's. Neither this change nor
    // enabling the component by hand below can therefore bring it back.
    pass.graphics.manager->SetQuality(Quality::High);
    EXPECT_FALSE(pass.effects->Enabled()) << "no longer subscribed";
    EXPECT_FALSE(pass.MainCamera()->TargetTexture());

    pass.effects->SetEnabled(true);
    EXPECT_FALSE(pass.effects->Enabled()) << "the applied level still has no pass";
}

TEST(ImageEffects, WithoutQualityDataThePassRunsAtFullSize) {
    GraphicsFixture graphics({.screenSize = {90, 160}});
    // The component is added by hand because InitManager is not called here. With no quality data
    // to read, the texture takes the full 90 x 160 of the screen.
    const auto effects = graphics.Find("Quality Camera")->AddComponent<ImageEffects>();
    const auto texture = effects->MainCameraRT();
    ASSERT_TRUE(texture) << "the contract is there, the manager not yet initialised";
    EXPECT_EQ(glm::ivec2(texture->Width(), texture->Height()), glm::ivec2(90, 160));
    EXPECT_EQ(graphics.Find("Main Camera")->GetComponent<Camera>()->TargetTexture(), texture);
}

TEST(ImageEffects, AContractThatComesAfterTheDisablingChangesNothing) {
    Harness engine({.registerTypes = Game::RegisterTypes, .screenSize = {90, 160}});
    const auto main =
        engine.Spawn(R"({"name": "Main", "components": {"Camera": {"main": true}}})")->GetComponent<Camera>();
    const auto effects =
        engine.Spawn(R"({"components": {"Camera": {"depth": 1}, "ImageEffects": {}}})")->GetComponent<ImageEffects>();
    EXPECT_FALSE(effects->MainCameraRT()) << "waiting for the contract";

    // The component is switched off while it still waits. The manager spawned next publishes the
    // contract, which must not give a disabled component a texture.
    effects->SetEnabled(false);
    engine.Spawn(R"({"components": {"QualityManager": {}}})");
    EXPECT_FALSE(effects->MainCameraRT());
    EXPECT_FALSE(main->TargetTexture());

    effects->SetEnabled(true);
    EXPECT_EQ(main->TargetTexture(), effects->MainCameraRT());
    Destroy(effects);
    // The frame lets the destruction finish, so that the camera has been released when its target
    // is checked.
    engine.Frame();
    EXPECT_FALSE(main->TargetTexture()) << "released with the pass";
}

TEST(ImageEffects, AnotherMainCameraTakesOverTheTextureBeforeTheNextCopy) {
    Pass pass(AtLevel(Quality::High, {90, 160}));
    const auto other = pass.graphics.engine.Spawn(R"({"components": {"Camera": {}}})")->GetComponent<Camera>();
    pass.effects->SetMainCamera(other);
    pass.graphics.engine.Capture();

    EXPECT_FALSE(pass.MainCamera()->TargetTexture());
    EXPECT_EQ(other->TargetTexture(), pass.effects->MainCameraRT());
}

TEST(ImageEffects, NormalisesAColourToAMeanOfOne) {
    // The mean of 0.2, 0.4 and 0.6 is 0.4, and dividing by it gives 0.5, 1 and 1.5. Alpha takes no
    // part in the mean and comes out as 1.
    EXPECT_EQ(ImageEffects::NormalizeColor({0.2F, 0.4F, 0.6F, 0.5F}), Color(0.5F, 1, 1.5F, 1));
    // Black has a mean of 0, which cannot be divided by, so white is the result.
    EXPECT_EQ(ImageEffects::NormalizeColor({0, 0, 0, 0}), Colors::White);
}

} // namespace
