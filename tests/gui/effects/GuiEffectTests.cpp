/*
 * Tests how grey and desaturating looks are laid over the graphics of a panel and taken off again.
 * An effect is entered under an owner object; the strongest one shows, and Reset removes that
 * owner's entry so that the next one, or at last the original look, comes back. The tests watch
 * the panel's own graphic through Back() and those of its children through At().
 */
#include "engine/async/Wait.h"
#include "engine/content/Content.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "gui/RegisterTypes.h"
#include "gui/effects/GuiEffect.h"
#include "gui/effects/GuiEffectState.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Vantoru::Utils;
using namespace Testing;
using namespace testing;

namespace {

/// A scene with the GuiEffect and a panel: a yellow back, a green "GO" button with a red label, and a red box with
/// a blue dot that is kept out of desaturation.
class GuiEffectTest : public testing::Test {
protected:
    GuiEffectTest() : engine({.registerTypes = Vantoru::Gui::RegisterTypes}) {
        // The scene comes first because the panel is spawned under its transform.
        scene = engine.Spawn(R"({"template": "gui/effects/Scene.json"})");
        panel = engine.Spawn(R"({"template": "gui/effects/Panel.json"})", &scene->GetTransform());
        // The checks compare handles, so this load must give the very material that Desaturate
        // applies when it is passed nullptr.
        desaturate = Content::Load<Material>("gui/effects/Desaturate.json");
        custom = Content::Load<Material>("materials/engine/Text.json");
        ownerA = SceneObject::Create("A");
        ownerB = SceneObject::Create("B");
    }

    // The path is relative to the panel, and the object and its Graphic must both exist, as the
    // result is dereferenced.
    Graphic& At(std::string_view path) const { return *panel->Find(path)->GetComponent<Graphic>(); }
    Graphic& Back() const { return *panel->GetComponent<Graphic>(); }

    Harness engine;
    Handle<SceneObject> scene;
    Handle<SceneObject> panel;
    Handle<Material> desaturate;
    Handle<Material> custom;
    Handle<Object> ownerA;
    Handle<Object> ownerB;
    const Color gray{0.5F, 0.5F, 0.5F, 1};
};

TEST_F(GuiEffectTest, TheStrongestOwnersEffectShowsAndEachResetFallsBackToTheNext) {
    const Color yellow = Back().GetColor();
    const Handle<Material> original = Back().GetMaterial();

    GuiEffect::Desaturate(*panel, ownerA, false, nullptr);
    GuiEffect::GrayEffect(*panel, ownerB);
    EXPECT_EQ(Back().GetMaterial(), desaturate) << "grey is weaker than desaturation";
    EXPECT_EQ(Back().GetColor(), yellow);
    GuiEffect::Reset(*panel, ownerA);
    EXPECT_EQ(Back().GetColor(), gray) << "B's grey shows once A is gone";
    EXPECT_EQ(Back().GetMaterial(), original);
    GuiEffect::Reset(*panel, ownerB);
    EXPECT_EQ(Back().GetColor(), yellow);
    EXPECT_FALSE(GuiEffect::GetEffectState(*panel, &Back(), false)) << "the state goes with the last effect";

    // The same two effects in the opposite order, weaker first, so that the result cannot hang on
    // which one was entered first.
    GuiEffect::GrayEffect(*panel, ownerA);
    GuiEffect::Desaturate(*panel, ownerB, false, nullptr);
    EXPECT_EQ(Back().GetMaterial(), desaturate) << "the stronger one shows at once";
    GuiEffect::Reset(*panel, ownerB);
    EXPECT_EQ(Back().GetColor(), gray);
    GuiEffect::Reset(*panel, ownerA);
    EXPECT_EQ(Back().GetColor(), yellow);
    EXPECT_EQ(Back().GetMaterial(), original);
}

TEST_F(GuiEffectTest, OfEqualEffectsTheFirstStaysAndAnOwnerKeepsItsFirst) {
    GuiEffect::Desaturate(*panel, ownerA, false, custom);
    GuiEffect::Desaturate(*panel, ownerB, false, desaturate);
    EXPECT_EQ(Back().GetMaterial(), custom);
    // Had this replaced A's entry with the weaker grey, B's desaturation would show in the next
    // check.
    GuiEffect::GrayEffect(*panel, ownerA);
    EXPECT_EQ(Back().GetMaterial(), custom) << "an owner's second call is ignored";
    GuiEffect::Reset(*panel, ownerA);
    EXPECT_EQ(Back().GetMaterial(), desaturate);
}

TEST_F(GuiEffectTest, TextsKeepTheirMaterialAndSkippedTreesTheirLookUnderDesaturationOnly) {
    const Color red = At("Go/Label").GetColor();
    const Handle<Material> textMaterial = At("Go/Label").GetMaterial();
    GuiEffect::Desaturate(*panel, ownerA, true, nullptr);
    EXPECT_EQ(At("Go/Label").GetMaterial(), textMaterial);
    // A text is dimmed instead of getting the material: each colour channel falls to a quarter, so
    // 1 becomes 0.25, and alpha stays.
    EXPECT_EQ(At("Go/Label").GetColor(), Color(red.r * 0.25F, red.g * 0.25F, red.b * 0.25F, red.a));
    EXPECT_NE(At("Kept").GetMaterial(), desaturate);
    EXPECT_NE(At("Kept/Dot").GetMaterial(), desaturate);
    EXPECT_EQ(At("Go").GetMaterial(), desaturate);

    GuiEffect::GrayEffect(*panel, ownerB);
    EXPECT_EQ(At("Kept/Dot").GetColor(), gray) << "grey reaches under the marker";
    GuiEffect::SetCustomMaterial(*panel, scene, custom, false);
    EXPECT_EQ(At("Go").GetMaterial(), desaturate) << "not recursive: the root alone";
    GuiEffect::SetCustomMaterial(At("Go/Label").Owner(), scene, custom, true);
    EXPECT_EQ(At("Go/Label").GetMaterial(), textMaterial) << "never on a text";
}

TEST_F(GuiEffectTest, TheLastResetRestoresTheLookOfTheStateOrTheColourSetSince) {
    GuiEffect::GrayEffect(*panel, ownerA);
    Back().SetColor(Colors::White);
    // The white above was set past the effect and is not remembered. The last Reset writes back
    // the colour stored in the state, which this call makes blue.
    GuiEffect::GetEffectState(*panel, &Back(), false)->SetOriginalColor(Color(0, 0, 1, 1));
    GuiEffect::Reset(*panel, ownerA);
    EXPECT_EQ(Back().GetColor(), Color(0, 0, 1, 1));
    GuiEffect::Reset(*panel, ownerB);
    EXPECT_EQ(Back().GetColor(), Color(0, 0, 1, 1)) << "a reset without effects changes nothing";
}

TEST_F(GuiEffectTest, GreyingAndTheSceneDesaturationNeedAGuiEffectInTheScene) {
    Destroy(Handle<Object>(&*scene->GetComponent<GuiEffect>()));
    // The frame lets the destruction take effect before the calls are made.
    engine.Frame();
    EXPECT_THROW(GuiEffect::GrayEffect(*panel, ownerA), InvalidOperationError);
    EXPECT_THROW(GuiEffect::Desaturate(*panel, ownerA, false, nullptr), InvalidOperationError);
    EXPECT_FALSE(GuiEffect::GetEffectState(*panel, &Back(), false)) << "nothing was changed";

    // Using the same owner also shows that the failed calls left no entry for A, since a leftover
    // one would make this call be ignored.
    GuiEffect::Desaturate(*panel, ownerA, false, custom);
    EXPECT_EQ(Back().GetMaterial(), custom) << "a custom material needs nothing of the scene";
}

TEST_F(GuiEffectTest, ASlideOfNoLengthLandsOnTheFirstFrameAndFinishesOnTheNext) {
    const Handle<RectTransform> rect = panel->GetComponent<RectTransform>();
    bool finished = false;
    const Handle<GuiEffect> runner = scene->GetComponent<GuiEffect>();
    // The routine runs on the GuiEffect component and sets this test's local flag by reference, so
    // the flag must outlive it.
    runner->StartRoutine(GuiEffect::AnimateSlide(rect, {100, 50}, 0, [&] { finished = true; }));
    engine.Frame();
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(100, 50));
    engine.Frame();
    EXPECT_TRUE(finished);

    finished = false;
    runner->StartRoutine(GuiEffect::AnimateSlide(rect, {0, 0}, 0.5F, [&] { finished = true; }));
    // Half of the 0.5 seconds: the slide from x = 100 to 0 must still be on its way. After 0.55
    // seconds in all it has ended.
    engine.Seconds(0.25);
    EXPECT_GT(rect->AnchoredPosition().x, 0);
    engine.Seconds(0.3);
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(0, 0));
    EXPECT_TRUE(finished);
}

TEST_F(GuiEffectTest, CapturesShowGreyingAndDesaturationByTwoOwners) {
    const Handle<SceneObject> copy = engine.Spawn(R"({"template": "gui/effects/Panel.json"})", &scene->GetTransform());
    panel->GetComponent<RectTransform>()->SetAnchoredPosition({0, 500});
    copy->GetComponent<RectTransform>()->SetAnchoredPosition({0, -500});
    GuiEffect::GrayEffect(*copy, ownerA);
    GuiEffect::Desaturate(*panel, ownerA, true, nullptr);
    GuiEffect::GrayEffect(*panel->Find("Go"), ownerB);
    engine.Frame();
    // Nothing here reads the PNG back; the checks below use a separate capture.
    engine.SavePng(testing::TempDir() + "gui-effects-owners.png");
    const Bitmap picture = engine.Capture();
    // Both samples lie on the panel that was moved up by 500. Its "Go" button holds A's
    // desaturation as well as B's grey, while the kept box is skipped by the desaturation.
    const Color32 top = picture.At(220, 1540);
    EXPECT_EQ(top.r, top.g) << "the desaturated button is grey";
    const Color32 kept = picture.At(620, 1540);
    EXPECT_GT(kept.r, kept.g + 100) << "the kept box stays red";
}

} // namespace
