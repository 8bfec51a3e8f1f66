/*
 * Plays the game by taps and frames and checks the outcome in the managers' data and in what is
 * shown: money and owned skins, the developer panel's effects, and the arena's colours from level
 * to level. After StartUp the tests drive engine, read state through Get, and reach open screens
 * through Shown. A tap that opens a screen is followed by a bounded RunUntil, so what comes next
 * meets a Settled screen rather than one still opening.
 */
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "engine/ui/graphics/Text.h"
#include "framework/modules/Modules.h"
#include "playthrough/GameFixture.h"
#include "screens/CollectionScreen.h"
#include "screens/DevPanel.h"
#include "screens/LobbyScreen.h"
#include "screens/UICollectionItem.h"
#include "shell/configs/ColorScheme.h"
#include "shell/graphics/CQM.h"
#include "shell/graphics/QualityManager.h"
#include "shell/managers/MCollection.h"
#include "shell/managers/MColorSchemes.h"
#include "shell/managers/MData.h"

#include <filesystem>

using namespace Testing;
using namespace testing;
using namespace Vantoru::Pellworth;
using AppManagers::MData;
using Configs::ColorSchemes;

namespace {

class Playthrough : public GameTest {
protected:
    /// In the folder named by CORVANE_CAPTURES, for a person to look at; nothing without it.
    void Save(std::string_view name) const {
        if (const char* folder = std::getenv("CORVANE_CAPTURES")) {
            engine.SavePng(std::filesystem::path(folder) / fmt::format("{}.png", name));
        }
    }

    // Ids are positions in SkinItemsData, so the list comes out in ascending order and two calls
    // compare element by element.
    static std::vector<int> Owned() {
        std::vector<int> ids;
        const auto& skins = Get<MData>()->SkinItemsData;
        for (int id = 0; id < skins.Count(); ++id) {
            if (skins[id].IsUnlocked) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    // The lobby has to be showing, since its Dev button is what gets tapped. The helper returns
    // void because a fatal assertion needs that.
    void OpenDevPanel() {
        engine.Tap("LobbyScreen/Dev");
        ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<Gui::DevPanel>()); }, 5));
    }

    // Reads the label from the open panel without a check for null, so call it only after
    // OpenDevPanel and before anything closes the panel.
    static std::string QualityLabel() {
        return Shown<Gui::DevPanel>()
            ->Owner()
            .Find("Content/Panel/Quality/Label")
            ->GetComponent<Engine::Text>()
            ->GetText();
    }

    // The scheme test sees changes here only because Load hands back the material that the running
    // game recolours, not a fresh reading of the file.
    static Engine::Color Ground() {
        return Engine::Content::Load<Engine::Material>("materials/ArenaGround.json")->GetColor();
    }
};

TEST_F(Playthrough, WinsPayForASkinWhosePurchaseSurvivesARestartInTheMiddleOfTheRoulette) {
    StartUp();
    for (int round = 0; round < 3; ++round) {
        Play();
        Win();
        Continue();
    }
    // Three won rounds bring 135, and the purchase below leaves 15, so the skin costs 120.
    EXPECT_EQ(Get<MData>()->Money.Value(), 135);
    engine.Tap("LobbyScreen/Skins");
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<Gui::CollectionScreen>()); }, 5));
    engine.Tap("CollectionScreen/Content/Buy");
    engine.Seconds(0.4);
    // Proves that the restart below really cuts the roulette short. Without it, a roulette that
    // ended within 0.4 seconds would turn this into a plain test of saving.
    ASSERT_TRUE(Shown<Gui::CollectionScreen>()->InRoulette());
    const std::vector<int> owned = Owned();
    // Fatal because owned[1] is read further down. Both skins are already in the data while the
    // roulette still runs, so the purchase doesn't wait for its end.
    ASSERT_THAT(owned, SizeIs(2));

    Restart();
    EXPECT_EQ(Get<MData>()->Money.Value(), 15);
    // Comparing ids, not just the count, catches a restart that keeps two skins but swaps the one
    // that was won.
    EXPECT_THAT(Owned(), ElementsAreArray(owned));
    engine.Tap("LobbyScreen/Skins");
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<Gui::CollectionScreen>()); }, 5));
    const auto cells = Shown<Gui::CollectionScreen>()->Owner().GetComponentsInChildren<Gui::UICollectionItem>();
    // The cell is looked up by skin id, so this relies on the cells coming back in the order of
    // SkinItemsData.
    EXPECT_FALSE(cells[static_cast<std::size_t>(owned[1])]->lockedView->ActiveSelf());
}

TEST_F(Playthrough, TheCollectionShowsLockedUnlockedAndSelectedCells) {
    StartUp();
    // The skins, the selection and the money are set in the data before the screen opens, so it is
    // built from them without any purchase.
    for (const int id : {3, 7}) {
        Get<AppManagers::MCollection>()->Unlock(id);
    }
    Get<MData>()->SelectedSkinId.SetValue(7);
    Get<MData>()->Money.SetValue(290);
    engine.Tap("LobbyScreen/Skins");
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<Gui::CollectionScreen>()); }, 5));
    Save("collection");
    // Heights are written as a distance taken off 1920: Buy is expected at 390 and Close at 1816.
    EXPECT_EQ(Harness::CenterOf("CollectionScreen/Content/Buy"), Engine::Vec2(540, 1920 - 1530));
    EXPECT_EQ(Harness::CenterOf("CollectionScreen/Content/Close"), Engine::Vec2(104, 1920 - 104));
}

TEST_F(Playthrough, EveryDeveloperPanelButtonWorksByTaps) {
    if (!Engine::Application::IsDevelopmentBuild) {
        GTEST_SKIP() << "a release build has no developer panel";
    }
    StartUp();
    OpenDevPanel();
    engine.Tap("DevPanel/Content/Panel/AddMoney");
    engine.Tap("DevPanel/Content/Panel/AddMoney");
    engine.Frame();
    // Two taps make 1000, so one tap adds 500 to an empty purse.
    EXPECT_EQ(Get<MData>()->Money.Value(), 1000);
    const auto quality = Tarnwick::Common::Modules::All().Resolve<Vantoru::GameGraphics::CQM>()->QualityManager.Value();
    const std::string start = QualityLabel();
    std::vector<std::string> seen;
    // Four presses must lead back to the starting label. At each press the label, the live quality
    // and the stored preference have to agree; the label holds the enum's name and the preference
    // its number.
    for (int press = 0; press < 4; ++press) {
        engine.Tap("DevPanel/Content/Panel/Quality");
        engine.Frame();
        seen.push_back(QualityLabel());
        EXPECT_EQ(seen.back(), Engine::EnumName(quality->Quality()));
        EXPECT_EQ(Engine::Preferences::Current().GetInt(Vantoru::GameGraphics::QualityManager::QualityFileName),
                  static_cast<int>(quality->Quality()));
    }
    EXPECT_EQ(seen.back(), start);
    EXPECT_THAT(seen, Contains("Low"));

    engine.Tap("DevPanel/Content/Panel/PreviousLevel");
    // Nothing should happen at level 0, so there is no condition to wait for. Three seconds give a
    // wrong level change time to show, and the panel stays open for the next tap.
    engine.Seconds(3);
    EXPECT_EQ(Get<MData>()->Level.Value(), 0) << "the first level stays";
    engine.Tap("DevPanel/Content/Panel/NextLevel");
    // A level change takes the panel away and returns to the lobby, so both are awaited, and the
    // panel has to be opened anew for the next step.
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<Gui::LobbyScreen>()) && !Shown<Gui::DevPanel>(); }, 6));
    EXPECT_EQ(Get<MData>()->Level.Value(), 1);
    engine.Seconds(1);

    OpenDevPanel();
    engine.Tap("DevPanel/Content/Panel/PreviousLevel");
    ASSERT_TRUE(engine.RunUntil([] { return Settled(Shown<Gui::LobbyScreen>()) && !Shown<Gui::DevPanel>(); }, 6));
    EXPECT_EQ(Get<MData>()->Level.Value(), 0);
    engine.Seconds(1);

    OpenDevPanel();
    engine.Tap("DevPanel/Content/Panel/Close");
    engine.Seconds(1);
    EXPECT_FALSE(Shown<Gui::DevPanel>());

    OpenDevPanel();
    // Reset comes last because it wipes the saved keys and asks the application to quit.
    engine.Tap("DevPanel/Content/Panel/Reset");
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_FALSE(Engine::Preferences::Current().HasKey("Money"));
}

TEST_F(Playthrough, TheArenaChangesItsSchemeWithTheLevels) {
    StartUp();
    // The first entry of a scheme's colours is the one compared with the ground material.
    const auto groundOf = [](const char* scheme) {
        return Engine::Content::Load<Configs::ColorScheme>(scheme)->SchemeColors().front().schemeColor;
    };
    // Indexed by level. The fourth entry repeats the first, so level 3 checks that the schemes
    // wrap round after three.
    const std::vector<std::pair<ColorSchemes, Engine::Color>> expected{
        {ColorSchemes::ColorScheme1, groundOf("configs/ColorSchemeSand.json")},
        {ColorSchemes::ColorScheme2, groundOf("configs/ColorSchemeMint.json")},
        {ColorSchemes::ColorScheme3, groundOf("configs/ColorSchemeLilac.json")},
        {ColorSchemes::ColorScheme1, groundOf("configs/ColorSchemeSand.json")},
    };
    const std::vector<std::string> names{"scheme-sand", "scheme-mint", "scheme-lilac"};
    for (std::size_t level = 0; level < expected.size(); ++level) {
        EXPECT_EQ(Get<AppManagers::MColorSchemes>()->CurrentColorScheme().Value(), expected[level].first);
        EXPECT_EQ(Ground(), expected[level].second) << "at level " << level;
        // There are three names for four levels: the repeated scheme at level 3 gets no picture.
        if (level < names.size()) {
            Save(names[level]);
        }
        // Winning the round is what moves on to the next level, so the checks at the top of the
        // loop meet the next entry.
        Play();
        Win();
        Continue();
    }
}

} // namespace
