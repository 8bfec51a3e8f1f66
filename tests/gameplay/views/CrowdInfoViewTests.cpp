/*
 * Loads level 0 with seven crowds and checks that the crowd view keeps one count label for each
 * crowd and one pointer arrow for each crowd but the player's. The lambdas read the view's
 * children afresh on every call, so an expectation sees the objects as they stand at that moment.
 * Init shows labels and arrows, Deinit hides them for reuse, and RemoveCrowd takes away those of
 * one crowd. Showing twice proves the reuse, since the totals must not grow the second time.
 */
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/views/CrowdInfoView.h"
#include "gameplay/views/PointerArrow.h"
#include "shell/managers/MCamera.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using Vantoru::Corvane::Components::CCrowdInfo;
using Vantoru::Pellworth::CrowdInfoView;
using Vantoru::Pellworth::PointerArrow;

namespace {

/// The game screen's crowd views on their own.
constexpr std::string_view Views = R"({"components": {"RectTransform": {"size": [1080, 1920]}}, "children": [
  {"name": "Crowds", "components": {"RectTransform": {"anchor": "Stretch"}, "CrowdInfoView": {
    "_countPref": "gui/parts/crowds/CountLabel.json", "_pointerArrowPref": "gui/parts/crowds/PointerArrow.json"}}}]})";

TEST(CrowdInfoView, LabelsAndArrowsComeFromPoolsOfFiveFollowTheirCrowdsAndGoWithThem) {
    GameplayFixture game;
    game.Load(0);
    // Six bot crowds beside the player's.
    const auto bot = game.Crowds().back();
    // Five copies join the bot crowd that the level already has, which makes seven with the
    // player's. They stand 6 apart, at x = -12, -6, 0, 6 and 12.
    for (int copy = 0; copy < 5; ++copy) {
        Instantiate(Handle<SceneObject>(bot->Owner()), Handle<Transform>(game.Level()->GetTransform()))
            ->GetTransform()
            .SetPosition({static_cast<float>(copy * 6 - 12), 0, 14});
    }
    game.engine.Frame();
    const std::vector<Handle<CCrowdInfo>> crowds = game.Crowds();
    ASSERT_EQ(crowds.size(), 7U);
    const auto view = game.engine.Spawn(Views)->GetComponentInChildren<CrowdInfoView>();
    const auto labels = [&] {
        std::vector<Handle<SceneObject>> found;
        for (int i = 0; i < view->GetTransform().ChildCount(); ++i) {
            const Handle<SceneObject> child(view->GetTransform().Child(i).Owner());
            // A label is known by what it lacks, a PointerArrow. Hidden labels are counted too, so
            // `shown` has to filter by ActiveSelf.
            if (!child->GetComponent<PointerArrow>()) {
                found.push_back(child);
            }
        }
        return found;
    };
    // Idle arrows are inactive, and without Include::Inactive the pool could not be counted.
    const auto arrows = [&] { return view->Owner().GetComponentsInChildren<PointerArrow>(Include::Inactive); };
    const auto shown = [&] {
        std::vector<std::string> counts;
        for (const auto label : labels()) {
            if (label->ActiveSelf()) {
                counts.push_back(label->GetComponentInChildren<Text>(Include::Inactive)->GetText());
            }
        }
        return counts;
    };
    const auto pointing = [&] {
        return std::ranges::count_if(arrows(), [](const auto& arrow) { return arrow->Owner().ActiveSelf(); });
    };
    EXPECT_EQ(labels().size(), 5U);
    EXPECT_EQ(arrows().size(), 5U);

    const auto cameras = game.Get<Vantoru::Pellworth::AppManagers::MCamera>();
    // The player's crowd comes first with 5 units, then the six bot crowds with 3 each.
    const std::vector<std::string> counts{"5", "3", "3", "3", "3", "3", "3"};
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        view->Init(crowds, cameras->MainCamera(), cameras->ExtraCam());
        // Two more labels, and one more arrow: the player's crowd has none.
        EXPECT_EQ(labels().size(), 7U);
        EXPECT_EQ(arrows().size(), 6U);
        EXPECT_EQ(shown(), counts);
        EXPECT_EQ(pointing(), 6);
        view->Deinit();
        EXPECT_THAT(shown(), testing::IsEmpty());
        EXPECT_EQ(pointing(), 0);
    }

    // A label follows its crowd's count and place, and a removed crowd's label and arrow go.
    view->Init(crowds, cameras->MainCamera(), cameras->ExtraCam());
    crowds[3]->InfoScreenPosition.SetValue({120, 340});
    // Indexing relies on the labels standing among the children in the order of the crowds given
    // to Init.
    EXPECT_EQ(Vec2(labels()[3]->GetTransform().Position()), Vec2(120, 340));
    // One of three units dies, so crowd 1 reads 2. Crowd 2 then goes with its 3, which leaves six
    // counts and five arrows.
    crowds[1]->Units[0]->Health.SetValue(0);
    view->RemoveCrowd(crowds[2]);
    EXPECT_EQ(shown(), std::vector<std::string>({"5", "2", "3", "3", "3", "3"}));
    EXPECT_EQ(pointing(), 5);
}

} // namespace
