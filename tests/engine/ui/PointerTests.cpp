/*
 * Drives the engine with simulated presses, moves, drags and wheel turns, and checks which object
 * receives which events and how widgets respond. Most tests spawn a canvas, subscribe to what they
 * watch, send input through the harness and then compare the collected names, values or clicks.
 * Subscriptions must be in place before the input, because the lists hold only what arrives
 * afterwards. Positions are in pixels on a portrait screen with y running upwards, and Middle is
 * its centre.
 */
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicStack.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/PagedScrollView.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Toggle.h"

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

constexpr Vec2 Middle{540, 960};

class Counter : public Component {
    ENGINE_TYPE(Counter);

public:
    // Called by name from the JSON of a button and a trigger, which is why the description below
    // exposes it as a method.
    void Count() { ++count; }

    int count = 0;
};

ENGINE_DESCRIBE(Counter, Component, "Tests.Counter") {
    type.Method("Count", &Counter::Count);
}

class Pointer : public Test {
protected:
    /// A transparent surface over the whole screen, with a 200-pixel button in its middle.
    void SpawnSurface() {
        // The button object has no image; its child Face gives it a surface to hit, so a press on
        // Face has to find its way up to Play. The surface's image is fully transparent but still
        // takes the pointer.
        SpawnCanvas(engine, R"({"name": "Surface", "components": {"RectTransform": {"anchor": "Stretch"},
            "Image": {"color": "#00000000"}, "OpacityGroup": {}},
            "children": [{"name": "Play", "components": {"RectTransform": {"size": 200}, "Button": {}},
            "children": [{"name": "Face", "components": {"RectTransform": {"anchor": "Stretch"}, "Image": {}}}]}]})");
        OnCanvas<Button>("Surface/Play")->Clicked().Subscribe([this] { ++clicks; }).AddTo(subscriptions);
    }

    // Subscribes to every event type on the object, so the order of events shows what was sent and
    // what was not. Each event adds one entry to both lists, which therefore stay in step.
    void Record(const std::string& path) {
        for (const auto& [name, type] : EnumEntries<PointerEventType>) {
            EventTrigger::Stream(OnCanvas(path)->Owner(), type)
                .Subscribe([this, name = name](const PointerEvent& event) {
                    events.emplace_back(name);
                    // Adds the two movements so that a drag and a wheel turn can be read from the
                    // same list; the checks rely on the unused one being zero.
                    deltas.push_back(event.delta + event.scroll);
                })
                .AddTo(subscriptions);
        }
    }

    // Asks the stack directly, without sending any input, and gives an empty name when nothing is
    // hit.
    static std::string NameAt(Vec2 point) {
        const Handle<Graphic> graphic = GraphicStack::Raycast(point);
        return graphic ? graphic->Owner().Name() : "";
    }

    Harness engine;
    // Declared after the engine, so it is destroyed first and the callbacks that capture this
    // fixture are released while the engine still exists.
    CompositeDisposable subscriptions;
    std::vector<std::string> events;
    std::vector<Vec2> deltas;
    int clicks = 0;
};

// A move of 6 pixels stays under the threshold and sends no drag. The next two moves arrive in one
// frame and merge into a single Drag from (106, 100) to (136, 105), hence (30, 5). The surface
// handles its own drag, so releasing over it still counts as a click.
TEST_F(Pointer, DragsOnlyPastTheThresholdAndOncePerFrame) {
    SpawnSurface();
    Record("Surface");
    engine.MoveTo({50, 50});
    engine.Press({100, 100});
    engine.MoveTo({106, 100});
    EXPECT_THAT(events, ElementsAre("Down", "PotentialDrag"));

    engine.Send({PointerInput{PointerAction::Move, {120, 100}}, PointerInput{PointerAction::Move, {136, 105}}});
    EXPECT_EQ(deltas.back(), Vec2(30, 5));
    engine.Release();
    EXPECT_THAT(events, ElementsAre("Down", "PotentialDrag", "BeginDrag", "Drag", "EndDrag", "Up", "Click"));
}

// The button spans x 440 to 640, so 900 lies off it. Pressing on it and releasing outside gives no
// click, nor does the reverse. Leaving and coming back before the release does, and the object is
// told of both.
TEST_F(Pointer, ClicksOnlyWhenReleasedOverWhatItPressed) {
    SpawnSurface();
    engine.Tap("Play");
    EXPECT_EQ(clicks, 1);

    engine.Drag(Middle, {900, 960});
    engine.Release();
    engine.Drag({900, 960}, Middle);
    engine.Release();
    EXPECT_EQ(clicks, 1);

    Record("Surface/Play");
    engine.Drag(Middle, {900, 960}, 1);
    engine.MoveTo(Middle);
    engine.Release();
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(events, IsSupersetOf({"Exit", "Enter"}));
}

// Down, Up and Click are missing from the surface's list, because the press belongs to the button,
// while the drag goes to the surface, which listens for it. The release at 570 is still over the
// button, yet the drag taken by the ancestor cancels the click.
TEST_F(Pointer, HandsADragAndTheWheelToAnAncestorAndThenDoesNotClick) {
    SpawnSurface();
    Record("Surface");
    engine.Drag(Middle, Middle + Vec2(30, 0), 1);
    engine.Release();
    engine.Scroll(Middle, {0, -2});
    EXPECT_THAT(events, ElementsAre("PotentialDrag", "BeginDrag", "Drag", "EndDrag", "Scroll"));
    EXPECT_EQ(deltas.back(), Vec2(0, -2));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, SurvivesTheDestructionOfWhatItHolds) {
    SpawnSurface();
    Record("Surface");
    engine.Drag({100, 100}, {200, 100});
    // Destroyed in the middle of a drag. The later move and release find no target, so Drag stays
    // the last event, with no EndDrag or Up after it.
    DestroyImmediate(OnCanvas("Surface")->Owner());
    engine.MoveTo(Middle);
    engine.Release();
    EXPECT_EQ(events.back(), "Drag");
}

// Both ways of blocking stop the click, but they look different: the button's own flag changes its
// tint, while a blocking group leaves it white.
TEST_F(Pointer, IsIgnoredByAButtonThatItsFlagOrAGroupBlocks) {
    SpawnSurface();
    const auto button = OnCanvas<Button>("Surface/Play");
    button->SetInteractable(false);
    engine.Tap("Play");
    EXPECT_NE(button->Tint(), Colors::White);

    button->SetInteractable(true);
    OnCanvas<OpacityGroup>("Surface")->SetInteractable(false);
    engine.Tap("Play");
    EXPECT_EQ(button->Tint(), Colors::White);
    EXPECT_EQ(clicks, 0);
}

// Dialog is listed first but wins through its sorting order. Of the later ones, Glow refuses the
// pointer, Shrunk has no area at scale 0, and Masked can be hit at opacity 0 but only within its
// parent's mask, x 390 to 690. At x 740 the hit thus falls through to Back, and (5, 5) is outside
// them all.
TEST_F(Pointer, HitsTheTopmostGraphicThatCanBeHit) {
    SpawnCanvas(engine, R"(
        {"name": "Dialog", "components": {"RectTransform": {"size": 100}, "Image": {},
            "Canvas": {"overrideSorting": true, "sortingOrder": 2}}},
        {"name": "Back", "components": {"RectTransform": {"size": 900}, "Image": {}}},
        {"name": "Window", "components": {"RectTransform": {"size": 300}, "RectMask": {}, "OpacityGroup": {"alpha": 0}},
            "children": [{"name": "Masked", "components": {"RectTransform": {"size": 600}, "Image": {}}}]},
        {"name": "Shrunk", "scale": 0, "components": {"RectTransform": {"size": 900}, "Image": {}}},
        {"name": "Glow", "components": {"RectTransform": {"size": 900}, "Image": {"takesPointer": false}}})");
    EXPECT_EQ(NameAt(Middle), "Dialog");
    EXPECT_EQ(NameAt(Middle + Vec2(200, 0)), "Back");
    EXPECT_EQ(NameAt({5, 5}), "");

    // With Dialog's canvas off, Masked is next in line. Once its group stops blocking input, Back
    // is reached.
    OnCanvas<Canvas>("Dialog")->SetEnabled(false);
    EXPECT_EQ(NameAt(Middle), "Masked");
    OnCanvas<OpacityGroup>("Window")->SetBlocksInput(false);
    EXPECT_EQ(NameAt(Middle), "Back");
}

TEST_F(Pointer, MakesTheAuthoredCallsOfAButtonAndATrigger) {
    // Comes before the spawn, since the canvas JSON names this component type.
    TypeRegistry::Current().Add<Counter>();
    SpawnCanvas(engine, R"({"name": "Shade", "components": {"RectTransform": {"size": 100}, "Image": {}, "Counter": {},
        "Button": {"onClick": [".:Counter.Count"]}, "EventTrigger": {"on": {"Down": [".:Counter.Count"]}}}})");
    // Pressing raises Down, which runs the trigger's call; releasing over the same object clicks
    // the button, which runs the second. The leading dot in the path stands for the object itself.
    engine.Press(Middle);
    EXPECT_EQ(OnCanvas<Counter>("Shade")->count, 1);
    engine.Release();
    EXPECT_EQ(OnCanvas<Counter>("Shade")->count, 2);
}

TEST_F(Pointer, FlipsAToggleWhichSwapsItsObjects) {
    SpawnCanvas(engine, R"({"name": "Sound", "children": [{"name": "On"}, {"name": "Off"}], "components": {
        "RectTransform": {"size": 100}, "Image": {}, "Toggle": {"isOn": true, "onObject": "On", "offObject": "Off"}}})");
    const auto shown = [](const char* name) { return OnCanvas("Sound")->Owner().Find(name)->ActiveSelf(); };
    std::vector<bool> values;
    OnCanvas<Toggle>("Sound")->Values().Subscribe([&](bool on) { values.push_back(on); }).AddTo(subscriptions);
    EXPECT_TRUE(shown("On") && !shown("Off"));

    engine.Tap("Canvas/Sound");
    // The first value comes from subscribing, which hands over the current state at once; the
    // second comes from the tap.
    EXPECT_THAT(values, ElementsAre(true, false));
    EXPECT_TRUE(!shown("On") && shown("Off"));
}

TEST_F(Pointer, MovesAScrollbarByItsHandleOrItsTrack) {
    SpawnCanvas(engine, R"({"name": "Bar", "components": {"RectTransform": {"anchor": "Left", "pivot": [0, 0.5],
        "size": [1000, 40]}, "Image": {}, "Scrollbar": {"handle": "Handle", "size": 0.2}},
        "children": [{"name": "Handle", "components": {"RectTransform": {}}}]})");
    // The bar is 1000 wide and its handle 200, which leaves 800 to travel. A drag of 400 therefore
    // gives 0.5 and puts the handle at x 400. The pointer drifts far below the bar on the way,
    // which makes no difference to a horizontal bar.
    engine.Drag({20, 960}, {420, 700});
    engine.Release();
    EXPECT_NEAR(OnCanvas<Scrollbar>("Bar")->Value(), 0.5, 1e-4);
    EXPECT_THAT(ScreenBox("Bar/Handle"), ElementsAre(400, 940, 200, 40));

    // Lands on the track beyond the handle, which spans 400 to 600, and close enough to the end to
    // give exactly 1.
    engine.Tap(Vec2(990, 960));
    EXPECT_EQ(OnCanvas<Scrollbar>("Bar")->Value(), 1);
}

TEST_F(Pointer, TurnsPagesByALongDragOrAFlick) {
    engine.WriteContent("Page.json", R"({"components": {"RectTransform": {"size": [0, 300]}}})");
    engine.WriteContent("Dot.json", R"({"components": {"RectTransform": {}, "Toggle": {}}})");
    SpawnCanvas(engine, R"({"name": "View", "components": {"RectTransform": {"size": 800}, "Image": {},
        "PagedScrollView": {"content": "Pages", "pagination": "Dots"}}, "children": [
        {"name": "Pages", "components": {"RectTransform": {}}, "children": [{"template": "Page.json"},
            {"template": "Page.json", "name": "Second"}, {"template": "Page.json"}]},
        {"name": "Dots", "children": [{"template": "Dot.json"}, {"template": "Dot.json", "name": "Second"}]}]})");
    const auto view = OnCanvas<PagedScrollView>("View");
    std::vector<int> pages;
    view->PageChanged().Subscribe([&](int page) { pages.push_back(page); }).AddTo(subscriptions);
    // Fewer frames for the same distance make a faster swipe. The second that follows gives the
    // view time to settle on a page before the next swipe or check.
    const auto swipe = [&](float distance, int frames) {
        engine.Drag({900, 960}, {900 - distance, 960}, frames);
        engine.Release();
        engine.Seconds(1);
    };

    // At a slow pace the distance decides: 300 is less than half of the 800-pixel page and springs
    // back, 500 is more and turns it. The second page then fills the view's width from x 140, and
    // its dot is on.
    swipe(300, 120);
    EXPECT_THAT(pages, IsEmpty());
    swipe(500, 120);
    EXPECT_THAT(ScreenBox("View/Pages/Second"), ElementsAre(140, 1060, 800, 300));
    EXPECT_TRUE(OnCanvas<Toggle>("View/Dots/Second")->IsOn());
    // A quick swipe of 150 is enough to turn to page 2. The next one pulls past the last page and
    // reports no change.
    swipe(150, 5);
    swipe(600, 5);
    EXPECT_THAT(pages, ElementsAre(1, 2));

    // A page below the range is taken as page 0. With scrolling off, the same quick swipe then
    // changes nothing.
    view->GoToPage(-3);
    view->SetScrollable(false);
    swipe(600, 5);
    EXPECT_THAT(pages, ElementsAre(1, 2, 0));
}

} // namespace
