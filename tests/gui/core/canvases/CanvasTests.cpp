/*
 * Checks the two canvas components, StaticCanvas and DynamicCanvas: the scale, the one instance
 * each type publishes, survival of a scene load, and the locking of input during open and close
 * animations. Each test starts its own engine, spawns canvases from JSON and runs frames before it
 * looks at the outcome.
 */
#include "engine/content/Content.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "gui/RegisterTypes.h"
#include "gui/core/canvases/DynamicCanvas.h"
#include "gui/core/canvases/StaticCanvas.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Vantoru::Gui::Canvases;
using namespace Testing;
using namespace testing;

namespace {

constexpr std::string_view Root = R"({"name": "Root", "components": {"RectTransform": {}, "Canvas": {},
    "CanvasScaler": {}, "StaticCanvas": {}}})";

TEST(Canvases, ConstantPixelCanvasesSpanTheScreenWith1080Units) {
    Harness engine({.registerTypes = Vantoru::Gui::RegisterTypes, .screenSize = {720, 1600}});
    const auto canvas = engine.Spawn(Root);
    engine.Frame();
    // The width alone decides: 720 pixels over 1080 units give 0.6667, and the height of 1600
    // plays no part.
    EXPECT_NEAR(canvas->GetComponent<CanvasScaler>()->ScaleFactor(), 0.6667, 1e-4);
}

TEST(Canvases, AsecondStaticCanvasRemovesItself) {
    Harness engine({.registerTypes = Vantoru::Gui::RegisterTypes});
    const auto first = engine.Spawn(Root);
    const auto second = engine.Spawn(Root);
    engine.Frame();
    // A handle tests false once its object is gone, so the newcomer has given way and the first
    // canvas keeps the instance.
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(StaticCanvas::Instance(), first->GetComponent<StaticCanvas>());
}

TEST(Canvases, WithoutAScalerTheCanvasIsNotKept) {
    Harness engine({.registerTypes = Vantoru::Gui::RegisterTypes});
    engine.WriteContent("scenes/Next.json", R"({"objects": [{"name": "New"}]})");
    const auto kept = engine.Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {},
        "DynamicCanvas": {}}})");
    const auto canvas = engine.Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}, "DynamicCanvas": {}}})");
    engine.Frame();
    // Unlike a second StaticCanvas, a later DynamicCanvas takes over the instance, and the earlier
    // one lives on beside it.
    EXPECT_EQ(DynamicCanvas::Instance(), canvas->GetComponent<DynamicCanvas>()) << "the later one";

    Scene::Current().Load("Next");
    engine.Frame();
    EXPECT_TRUE(kept) << "a canvas with a scaler survives the load";
    EXPECT_FALSE(canvas);
    EXPECT_FALSE(DynamicCanvas::Instance()) << "its destruction cleared the instance";
}

TEST(Canvases, AnOpenOrCloseAnimatorStateLocksTheWholeGui) {
    Harness engine({.registerTypes = Vantoru::Gui::RegisterTypes});
    const auto canvas = engine.Spawn(Root);
    engine.Frame();
    const auto group = canvas->GetComponent<OpacityGroup>();
    // "Open" runs once for 0.5 seconds and passes on to "Close", which loops. Both names are ones
    // that lock the GUI, so only the loop flag sets the second state apart.
    engine.Spawn(R"({"components": {"RectTransform": {}, "Animator": {"graph": {
        "states": {"Open": {"length": 0.5, "tracks": {".:scale": [[0, 0], [0.5, 1]]}},
                   "Close": {"loop": true, "length": 0.5, "tracks": {".:scale": [[0, 1], [0.5, 0]]}}},
        "transitions": [{"from": "Open", "to": "Close"}]}}}})",
                 &canvas->GetTransform());
    engine.Frame();
    EXPECT_TRUE(group->Interactable()) << "the frame that sees a new child only looks again";
    engine.Frame();
    EXPECT_FALSE(group->Interactable());
    // 0.6 seconds outlast "Open", so the animator is now in the looping "Close".
    engine.Seconds(0.6);
    EXPECT_TRUE(group->Interactable()) << "a looping state never locks";

    // The animator no longer locks, so the false below comes from this explicit block.
    canvas->GetComponent<StaticCanvas>()->SetInputBlock(true);
    engine.Frame();
    EXPECT_FALSE(group->Interactable());
}

} // namespace
