/*
 * Checks what a GUI component inherits from BaseGameObject and UICanvasGroupBase, and how
 * ColorsMap looks up a colour. Marked makes the timed actions callable from the tests and records
 * the marks it receives, while Palette lets a map be read from JSON. Each test spawns its
 * components in a fresh Harness and advances time by hand, so that it can check between two steps
 * whether a callback has already run.
 */
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "gui/RegisterTypes.h"
#include "gui/core/base/BaseGameObject.h"
#include "gui/core/base/ColorsMap.h"
#include "gui/core/base/UICanvasGroupBase.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Vantoru;
using namespace Testing;
using namespace testing;

namespace Testing::Gui {

/// Notes the marks it hears and offers the timed actions to the tests.
class Marked : public UI::UICanvasGroupBase {
    ENGINE_TYPE(Marked);

public:
    using BaseGameObject::Call;
    using BaseGameObject::OnEndOfFrame;
    using BaseGameObject::OnFixedUpdate;
    using BaseGameObject::OnNextFrame;
    using BaseGameObject::Trigger;
    using BaseGameObject::WaitForFrames;
    using BaseGameObject::WaitingForInitialize;
    using UICanvasGroupBase::m_HideAlpha;
    std::vector<TriggerMark> heard;

protected:
    void OnTrigger(TriggerMark mark) override { heard.push_back(mark); }
};

ENGINE_DESCRIBE(Marked, UICanvasGroupBase, "Testing.Gui.Marked") {}

/// Holds an authored colour map.
class Palette : public Component {
    ENGINE_TYPE(Palette);

public:
    UI::ColorsMap colors;
};

ENGINE_DESCRIBE(Palette, Component, "Testing.Gui.Palette") {
    // The name is the key under which a template's JSON gives the map.
    type.Field("colors", &Palette::colors);
}

} // namespace Testing::Gui

namespace {

using Testing::Gui::Marked;
using Testing::Gui::Palette;

void Register(TypeRegistry& types) {
    Vantoru::Gui::RegisterTypes(types);
    // The harness takes a single registration function, so the test types are added on top of the
    // GUI's own.
    types.Add<Marked, Palette>();
}

class Base : public Test {
protected:
    Handle<Marked> Make() {
        return engine.Spawn(R"({"components": {"RectTransform": {}, "Marked": {}}})")->GetComponent<Marked>();
    }

    Harness engine{{.registerTypes = Register}};
};

TEST_F(Base, MarksReachEveryLiveInstanceOnce) {
    const auto a = Make(), b = Make(), c = Make();
    c->Owner().SetActive(false);
    a->Trigger(TriggerMark::EndBattle);
    Destroy(&b->Owner());
    // The frame lets the destruction go through, so the next mark has to pass over b and reach
    // only a and c.
    engine.Frame();
    a->Trigger(TriggerMark::FullHp);
    EXPECT_THAT(a->heard, ElementsAre(TriggerMark::EndBattle, TriggerMark::FullHp));
    EXPECT_THAT(c->heard, ElementsAre(TriggerMark::EndBattle, TriggerMark::FullHp)) << "disabled ones hear too";
    EXPECT_TRUE(a->ThisRectTransform());
}

TEST_F(Base, TimedActionsWaitWhileActiveAndRunAtOnceWhileNot) {
    const auto marked = Make();
    // Each action adds its own power of ten, so the sum tells which have run: 10 is the wait of
    // zero frames, 11 adds the first Call, 111 the wait of three frames, and 1111 the Call on the
    // inactive object.
    int called = 0;
    EXPECT_TRUE(marked->Call(0.5F, [&] { ++called; }));
    marked->WaitForFrames(0, [&] { called += 10; });
    EXPECT_EQ(called, 10);
    engine.Seconds(0.5);
    // Half a second of frames is not yet enough; the action runs within the next 0.05 seconds.
    EXPECT_EQ(called, 10);
    engine.Seconds(0.05);
    EXPECT_EQ(called, 11);

    marked->WaitForFrames(3, [&] { called += 100; });
    engine.Frames(2);
    EXPECT_EQ(called, 11);
    engine.Frame();
    EXPECT_EQ(called, 111);

    marked->Call(0.5F, [&] { called += 1000; });
    // Switching the object off drops the waiting action for good. Had it only been put off, the
    // sum could end at 2111.
    marked->Owner().SetActive(false);
    engine.Seconds(1);
    EXPECT_EQ(called, 111);
    // The result tells the two cases apart: true means that the action waits, false that it has
    // already run inside the call.
    EXPECT_FALSE(marked->Call(0.5F, [&] { called += 1000; }));
    EXPECT_EQ(called, 1111);
}

TEST_F(Base, TheOtherTimedActionsWaitForTheirMomentAndAGivenObjectCountsEvenWhenGone) {
    const auto marked = Make();
    std::vector<std::string> ran;
    const auto note = [&](std::string what) { return [&ran, what] { ran.push_back(what); }; };
    marked->OnNextFrame(note("next frame"));
    marked->OnEndOfFrame(note("end of frame"));
    marked->OnFixedUpdate(note("physics step"));
    const auto gone = engine.Spawn("{}");
    // Both waits end up with a reference to nothing, yet only this one finishes. The wait has to
    // tell an object that was destroyed from a reference that was null to begin with.
    marked->WaitingForInitialize(gone, note("gone"));
    marked->WaitingForInitialize(nullptr, note("none"));
    Destroy(gone);
    EXPECT_THAT(ran, IsEmpty());
    // A frame of 0.03 seconds is long enough to contain a physics step, so one frame serves all
    // four. Their order within it is left open.
    engine.Frame(0.03);
    EXPECT_THAT(ran, UnorderedElementsAre("next frame", "end of frame", "physics step", "gone"));
    engine.Seconds(1);
    EXPECT_THAT(ran, Not(Contains("none"))) << "an empty reference never comes";

    ran.clear();
    marked->Owner().SetActive(false);
    EXPECT_FALSE(marked->OnNextFrame(note("next frame")));
    EXPECT_FALSE(marked->OnEndOfFrame(note("end of frame")));
    EXPECT_FALSE(marked->OnFixedUpdate(note("physics step")));
    // Each action ran inside its own call, so here the order is fixed.
    EXPECT_THAT(ran, ElementsAre("next frame", "end of frame", "physics step"));
}

TEST_F(Base, VisibilityFollowsTheGroupAndTheHiddenAlpha) {
    const auto marked = Make();
    marked->m_HideAlpha = 0.3F;
    // The flags decide how far the group fades: this call stops at m_HideAlpha, 0.3, and the next
    // hiding call goes to 0. Visible is false in spite of the remaining 0.3.
    marked->SetVisible(false, true, false);
    EXPECT_EQ(marked->CanvasGroup()->Alpha(), 0.3F);
    EXPECT_FALSE(marked->CanvasGroup()->BlocksInput());
    EXPECT_FALSE(marked->Visible());
    marked->SetVisible(false, false, true);
    EXPECT_EQ(marked->CanvasGroup()->Alpha(), 0);

    marked->SetVisible(true, true, false);
    EXPECT_TRUE(marked->Visible());
    marked->Owner().SetActive(false);
    // The group itself was made visible just before, so this false comes from the inactive object
    // alone.
    EXPECT_FALSE(marked->Visible());
}

TEST_F(Base, ALaterCrossFadeDropsTheEarlierAndAFadeToTheCurrentAlphaEndsAfterItsDelay) {
    const auto marked = Make();
    std::vector<std::string> finished;
    marked->CrossFadeAlpha(0, 4, 0, [&] { finished.emplace_back("out"); });
    engine.Frames(3);
    // Three frames are too few for the fade-out to finish, so this fade replaces it midway and
    // "out" must never be reported.
    marked->CrossFadeAlpha(1, 4, 0, UI::UICanvasGroupBase::TransitionType::Lerp, [&] { finished.emplace_back("in"); });
    engine.Seconds(2);
    EXPECT_THAT(finished, ElementsAre("in"));
    EXPECT_EQ(marked->CanvasGroup()->Alpha(), 1);

    marked->CrossFadeAlpha(1, 4, 0, [&] { finished.emplace_back("same"); });
    // The alpha is already 1 and nothing has to fade, yet the callback does not run inside the
    // call. It comes with the next frame.
    EXPECT_THAT(finished, ElementsAre("in"));
    engine.Frame();
    EXPECT_THAT(finished, ElementsAre("in", "same"));
}

TEST_F(Base, AColourMapsFirstEntryOfAKeyWinsAndAMissingOneGivesTheDefault) {
    // The key "go" is given twice, green first and black second, so the lookup shows which entry
    // wins.
    const auto palette = engine
                             .Spawn(R"({"components": {"Palette": {"colors": {"_colorsMap": [
        {"Id": "go", "Color": "#35D07F"}, {"Id": "go", "Color": "#000000"}]}}}})")
                             ->GetComponent<Palette>();
    const UI::ColorsMap& map = palette->colors;
    // A colour written without alpha digits gets an alpha of 1.
    EXPECT_EQ(map["go"], (Color{0x35 / 255.0F, 0xD0 / 255.0F, 0x7F / 255.0F, 1}));
    // "gold" begins with "go" but is no key of the map, so a match by prefix would show here. The
    // index operator falls back to white, GetColor to the default it is given.
    EXPECT_EQ(map["gold"], Colors::White);
    EXPECT_EQ(map.GetColor("gold", Colors::Black), Colors::Black);
}

} // namespace
