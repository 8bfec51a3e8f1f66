/*
 * Checks where layout components place and size their children, by spawning a group from JSON,
 * changing it and reading the resulting boxes. Changes take effect when the engine runs a frame,
 * so a test calls Frame() between a change and its check; Layout::RebuildNow is the way to get a
 * result without one. SpawnGroup pins its group to the screen's bottom left corner, so boxes given
 * as x, y, width and height can be worked out from the group's own size, with y running upwards.
 */
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

/// An object named "Group" at the screen's bottom left, with 50 × 20 items named A, B, C…
void SpawnGroup(Harness& engine, Vec2 size, std::string_view components, const std::vector<std::string>& elements) {
    // Each string in elements holds the fields of one item's LayoutElement, and an empty one
    // leaves the defaults. The components text follows the RectTransform in the same JSON object,
    // so it must name at least one component.
    std::string items;
    for (char name = 'A'; const std::string& element : elements) {
        items += fmt::format(
            R"({}{{"name": "{}", "components": {{"RectTransform": {{"size": [50, 20]}}, "LayoutElement": {{{}}}}}}})",
            items.empty() ? "" : ",", name++, element);
    }
    SpawnCanvas(engine, fmt::format(R"({{"name": "Group", "children": [{}], "components": {{
        "RectTransform": {{"anchor": "BottomLeft", "pivot": 0, "size": [{}, {}]}}, {}}}}})",
                                    items, size.x, size.y, components));
}

/// Notes its rectangle's width at each stage.
class WidthWatcher : public UiBehaviour, public RebuildListener {
    ENGINE_TYPE(WidthWatcher);

public:
    // Ignores which stage it is told of, so the number and order of the widths show when it was
    // called.
    void Rebuild(RebuildStage /*stage*/) override { widths.push_back(GetRectTransform().Size().x); }

    std::vector<float> widths;
};

ENGINE_DESCRIBE(WidthWatcher, UiBehaviour, "Tests.WidthWatcher") {}

// Three items of 50 with two gaps of 10 take 170 of the 300, so the row starts at (300 - 170) / 2
// = 65 and C at 65 + 2 × 60 = 185. The fourth item is ignored and takes no room. Without A, two
// items take 110 and start at 95; with B at 150 they take 210 and start at 45; C alone starts at
// 125. C is measured because it comes first after the reordering.
TEST(LinearLayout, FollowsItsChildrenAsTheyComeGoAndChangePlaces) {
    Harness engine;
    SpawnGroup(engine, {300, 100}, R"("HorizontalLayout": {"spacing": 10, "alignment": "Center"})",
               {"", "", "", R"("ignoreLayout": true)"});
    engine.Frame();
    EXPECT_THAT(ScreenBox("Group/A"), ElementsAre(65, 40, 50, 20));
    EXPECT_THAT(ScreenBox("Group/C"), ElementsAre(185, 40, 50, 20));

    OnCanvas("Group/C")->SetAsFirstSibling();
    engine.Frame();
    EXPECT_EQ(ScreenBox("Group/C")[0], 65);

    OnCanvas("Group/A")->Owner().SetActive(false);
    engine.Frame();
    EXPECT_EQ(ScreenBox("Group/C")[0], 95);

    OnCanvas("Group/B")->SetSizeDelta({150, 20});
    engine.Frame();
    EXPECT_EQ(ScreenBox("Group/C")[0], 45);

    Destroy(OnCanvas("Group/B")->Owner());
    engine.Frame();
    EXPECT_EQ(ScreenBox("Group/C")[0], 125);
}

// Padding leaves 400 of the 420. Both preferred heights take 200, and the spare 200 is split 1 to
// 3, giving 150 and 250. The first child is at the top, so A starts at 420 - 10 - 150 = 260.
TEST(LinearLayout, SharesSpareRoomByWeightAndShrinksTowardsTheMinimum) {
    Harness engine;
    SpawnGroup(engine, {100, 420},
               R"("VerticalLayout": {"padding": 10, "controlWidth": true, "expandWidth": true, "controlHeight": true})",
               {R"("minHeight": 20, "preferredHeight": 100, "flexibleHeight": 1)",
                R"("preferredHeight": 100, "flexibleHeight": 3)"});
    engine.Frame();
    EXPECT_THAT(ScreenBox("Group/A"), ElementsAre(10, 260, 80, 150));
    EXPECT_THAT(ScreenBox("Group/B"), ElementsAre(10, 10, 80, 250));

    // Now 110 is left, less than the 200 preferred but more than the minimum of 20 + 0. That is
    // (110 - 20) / (200 - 20), half of the way between them, so A gets 20 + 0.5 × 80 = 60.
    OnCanvas("Group")->SetSize(Vertical, 130);
    engine.Frame();
    EXPECT_THAT(ScreenBox("Group/A"), ElementsAre(10, 60, 80, 60));
}

TEST(GridLayout, FillsLinesWithinItsConstraint) {
    // Five cells of 40 with gaps of 10. Flexible fits three columns in 140, so E is second in the
    // lower of two rows and the height is 90. Two fixed columns need three rows, 140 high, with E
    // first in the last. Two fixed rows filled downwards put E at the top of the third column, at
    // x 100 and y 50.
    const std::vector<std::tuple<std::string, long, long, long>> cases{
        {R"("constraint": "Flexible")", 90, 50, 0},
        {R"("constraint": "FixedColumnCount", "constraintCount": 2)", 140, 0, 0},
        {R"("constraint": "FixedRowCount", "constraintCount": 2, "fillAxis": "Vertical")", 90, 100, 50},
    };
    for (const auto& [fields, height, lastX, lastY] : cases) {
        Harness engine;
        SpawnGroup(engine, {140, 0},
                   R"("SizeFitter": {"height": true}, "GridLayout": {"cellSize": 40, "spacing": 10, )" + fields + "}",
                   std::vector<std::string>(5));
        engine.Frame();
        EXPECT_EQ(ScreenBox("Group")[3], height) << fields;
        EXPECT_THAT(ScreenBox("Group/E"), ElementsAre(lastX, lastY, 40, 40)) << fields;
    }
}

TEST(Layout, CanBeForcedOnAnInactiveTree) {
    Harness engine;
    SpawnGroup(engine, {}, R"("HorizontalLayout": {"spacing": 5}, "SizeFitter": {"width": true}, "LayoutElement": {})",
               {"", ""});
    const auto group = OnCanvas("Group");
    group->Owner().SetActive(false);
    // No frame runs in this test, and the group is inactive. The fitter still gets 50 + 5 + 50 =
    // 105, and later the element's minimum of 400 outweighs that width.
    Layout::RebuildNow(*group);
    EXPECT_EQ(group->Size().x, 105);

    group->GetComponent<LayoutElement>()->SetMinWidth(400);
    Layout::RebuildNow(*group);
    EXPECT_EQ(group->Size().x, 400);
}

// One registration brings two calls in the first frame, with width 0 before the pass and 100 after
// it. The second frame adds nothing, as a registration is used up by its pass, and unregistering
// before the frame cancels the second one.
TEST(Layout, TellsAListenerBeforeAndAfterTheNextPassOnly) {
    Harness engine;
    SpawnGroup(engine, {}, R"("HorizontalLayout": {}, "SizeFitter": {"width": true})", {"", ""});
    const auto watcher = OnCanvas("Group")->Owner().AddComponent<WidthWatcher>();
    Layout::Register(watcher);
    engine.Frames(2);
    Layout::Register(watcher);
    Layout::Unregister(watcher);
    engine.Frame();
    EXPECT_THAT(watcher->widths, ElementsAre(0, 100));
}

// At size 60 each of the three words takes a line of its own in the 300-pixel column, so the
// height follows from the width and comes to three times that of one line.
TEST(Layout, GrowsAColumnWhenItsTextWraps) {
    Harness engine;
    SpawnCanvas(engine, R"({"name": "Column", "components": {"RectTransform": {"size": [300, 0]},
        "VerticalLayout": {"controlWidth": true, "controlHeight": true}, "SizeFitter": {"height": true}},
        "children": [{"name": "Label", "components": {"RectTransform": {},
            "Text": {"text": "One", "size": 60, "wrap": true}}}]})");
    engine.Frame();
    const float oneLine = OnCanvas("Column")->Size().y;
    EXPECT_GE(oneLine, 60);

    OnCanvas<Text>("Column/Label")->SetText("Wrapping wrapping wrapping");
    engine.Frame();
    EXPECT_NEAR(OnCanvas("Column")->Size().y, 3 * oneLine, 1);
}

} // namespace
