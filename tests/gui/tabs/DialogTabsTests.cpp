/*
 * Checks a strip of three tabs: which callback runs, which tab counts as selected and which
 * buttons can be pressed. Two receiver components record the callbacks and are registered beside
 * the GUI types, because scene data names them and their methods by string. The fixture spawns the
 * strip and runs one frame; the tests then select tabs by index, by object or by a tap.
 */
#include "engine/content/Describe.h"
#include "gui/RegisterTypes.h"
#include "gui/effects/GuiEffect.h"
#include "gui/tabs/DialogTabsManager.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Vantoru::Gui;
using namespace Vantoru::Gui::Controllers::Elements;
using namespace Testing;
using namespace testing;

namespace Testing::Tabs {

/// Notes which tab callbacks ran.
class TabReceiver : public Behaviour {
    ENGINE_TYPE(TabReceiver);

public:
    std::vector<std::string> calls;

    void ShowA() { calls.emplace_back("A"); }
    void ShowB() { calls.emplace_back("B"); }
};

/// Has a method of the same name as one that the other receiver lacks.
class OtherReceiver : public Behaviour {
    ENGINE_TYPE(OtherReceiver);

public:
    int shownC = 0;

    void ShowC() { ++shownC; }
};

// Callbacks find their methods by these names, so a name that is not described, such as the ShowZ
// used below, is an error.
ENGINE_DESCRIBE(TabReceiver, Behaviour, "Testing.Tabs.TabReceiver") {
    type.Method("ShowA", &TabReceiver::ShowA);
    type.Method("ShowB", &TabReceiver::ShowB);
}

ENGINE_DESCRIBE(OtherReceiver, Behaviour, "Testing.Tabs.OtherReceiver") {
    type.Method("ShowC", &OtherReceiver::ShowC);
}

} // namespace Testing::Tabs

namespace {

using Testing::Tabs::OtherReceiver;
using Testing::Tabs::TabReceiver;

void RegisterTypes(TypeRegistry& types) {
    Vantoru::Gui::RegisterTypes(types);
    types.Add<TabReceiver, OtherReceiver>();
}

/// Three tabs, A, B and C, whose callbacks go to the strip's receiver, and C's to another object's.
class DialogTabsTest : public testing::Test {
protected:
    DialogTabsTest() : engine({.registerTypes = RegisterTypes}) {
        strip = engine.Spawn(R"({"template": "gui/tabs/Tabs.json"})");
        tabs = strip->GetComponent<DialogTabsManager>();
        receiver = strip->GetComponent<TabReceiver>();
        engine.Frame();
    }

    // An index outside the strip throws; a negative one becomes a huge unsigned value and throws
    // too.
    DialogTab& Tab(int index) const { return *tabs->Tabs().at(static_cast<std::size_t>(index)); }
    std::vector<bool> Pressable() const {
        std::vector<bool> pressable;
        for (const Handle<DialogTab> tab : tabs->Tabs()) {
            pressable.push_back(tab->GetButton()->Interactable());
        }
        return pressable;
    }

    Harness engine;
    Handle<SceneObject> strip;
    Handle<DialogTabsManager> tabs;
    Handle<TabReceiver> receiver;
};

// Init runs the callback even for the tab that is already selected, while OnTabSelected ignores
// that tab.
TEST_F(DialogTabsTest, InitRunsTheCallbackEveryTimeAndSelectingAgainRunsNothing) {
    tabs->Init(0);
    tabs->Init(0);
    EXPECT_THAT(receiver->calls, ElementsAre("A", "A"));
    tabs->OnTabSelected(&Tab(0).Owner());
    EXPECT_THAT(receiver->calls, ElementsAre("A", "A"));
    EXPECT_TRUE(Tab(0).Selected());
    EXPECT_TRUE(strip->Find("A/Selected")->ActiveSelf());
    EXPECT_FALSE(strip->Find("A/Deselected")->ActiveSelf());
    EXPECT_THAT(Pressable(), ElementsAre(false, true, true));
}

// ShowC is described on OtherReceiver and not on TabReceiver, so the count shows that the callback
// reached the component on the object named Other and not one on the strip.
TEST_F(DialogTabsTest, APressOnATabsButtonSelectsItAndTheComponentIsLookedUpOnItsOwnObject) {
    tabs->Init(0);
    engine.Tap("C/Button");
    EXPECT_EQ(tabs->SelectedTab(), 2);
    EXPECT_EQ(strip->Find("Other")->GetComponent<OtherReceiver>()->shownC, 1);
    EXPECT_FALSE(Tab(0).Selected());
}

// The index and the selected state are separate: after the disabling, tab 1 no longer counts as
// selected, yet SelectedTab still answers 1.
TEST_F(DialogTabsTest, ADisabledTabIsGreyedDeselectedAndStaysUnpressableUntilEnabled) {
    tabs->Init(1);
    Tab(1).SetEnabled(false);
    EXPECT_FALSE(Tab(1).Selected());
    EXPECT_TRUE(strip->Find("B/Deselected")->ActiveSelf());
    const Handle<Graphic> look = strip->Find("B/Deselected")->GetComponent<Graphic>();
    EXPECT_EQ(look->GetMaterial(), Vantoru::Utils::GuiEffect::Instance()->DesaturateMaterial());
    EXPECT_EQ(tabs->SelectedTab(), 1) << "the index stays";
    tabs->OnTabSelected(&Tab(1).Owner());
    EXPECT_THAT(receiver->calls, ElementsAre("B"));

    tabs->OnTabSelected(&Tab(0).Owner());
    // A cannot be pressed because it is selected, B because it is disabled.
    EXPECT_THAT(Pressable(), ElementsAre(false, false, true));

    Tab(1).SetEnabled(true);
    EXPECT_NE(look->GetMaterial(), Vantoru::Utils::GuiEffect::Instance()->DesaturateMaterial());
    EXPECT_FALSE(Tab(1).Selected()) << "enabling does not select";
    EXPECT_TRUE(Tab(1).GetButton()->Interactable());
}

// An object that is no tab, or null, leaves the selection alone, but the refresh then matches no
// tab, so even the selected tab's button becomes pressable. With three tabs, the valid indices are
// 0 to 2.
TEST_F(DialogTabsTest, AForeignObjectOnlyRefreshesTheButtonsAndABadIndexIsRefused) {
    tabs->Init(0);
    tabs->OnTabSelected(strip);
    tabs->OnTabSelected(nullptr);
    EXPECT_EQ(tabs->SelectedTab(), 0);
    EXPECT_TRUE(Tab(0).Selected());
    EXPECT_THAT(Pressable(), ElementsAre(true, true, true));
    EXPECT_THROW(tabs->Init(3), std::out_of_range);
    EXPECT_EQ(tabs->SelectedTab(), 0);
}

// The error comes from spawning this second strip, before one of its tabs is selected.
TEST_F(DialogTabsTest, ACallbackThatNamesNoMethodIsAnErrorNamingTheClassAndTheMethod) {
    engine.Spawn(R"({"template": "gui/tabs/Tabs.json", "components": {"DialogTabsManager": {"_tabCallbacks": [
        {"Tab": "A:DialogTab", "_callback": {"_target": ".:TabReceiver", "_method": "ShowZ"}}]}}})");
    EXPECT_THAT(engine.TakeErrors(), Contains(AllOf(HasSubstr("ShowZ"), HasSubstr("Testing.Tabs.TabReceiver"))));
}

TEST_F(DialogTabsTest, ACaptureShowsTheSelectedAndTheGreyedTab) {
    tabs->Init(0);
    Tab(2).SetEnabled(false);
    engine.Frame();
    engine.SavePng(testing::TempDir() + "gui-tabs.png");
    // Both samples lie 120 to the left of a point 330 away from x = 540: x = 750 on the greyed tab
    // C and x = 90 on the selected tab A, both at y = 1320. Equal red and green serve as the sign
    // of a desaturated colour.
    const Color32 greyed = engine.Capture().At(540 + 330 - 120, 960 + 300 + 60);
    EXPECT_EQ(greyed.r, greyed.g);
    const Color32 selected = engine.Capture().At(540 - 330 - 120, 960 + 300 + 60);
    EXPECT_EQ(selected, Color32(Color(1, 0xC9 / 255.0F, 0x33 / 255.0F, 1)));
}

} // namespace
