/*
 * Starts the game through the shared fixture and checks what the lobby, win and rate screens show
 * for a given level, along with the sounds of both results. Most tests write Level into MData
 * directly, let the engine run or play a round, then read the outcome from scene objects found by
 * name. Levels are stored from zero and shown from one, so a stored 4 appears as 5.
 */
#include "engine/ui/graphics/Text.h"
#include "playthrough/GameFixture.h"
#include "screens/LevelToggle.h"
#include "screens/LobbyScreen.h"
#include "screens/RateUsScreen.h"
#include "screens/TextInk.h"
#include "screens/WinScreen.h"
#include "shell/managers/MData.h"
#include "shell/managers/MRateUs.h"

#include <limits>

using namespace Testing;
using namespace testing;
using namespace Vantoru::Pellworth;
using AppManagers::MData;

namespace {

class Lobby : public GameTest {
protected:
    Lobby() { StartUp(); }

    /// Each cell as its number and the name of its active state.
    static std::vector<std::string> Strip() {
        std::vector<std::string> cells;
        const Engine::Handle<Engine::SceneObject> strip = Shown<Gui::LobbyScreen>()->Owner().Find("Strip");
        for (const Engine::Handle<Gui::LevelToggle> cell : strip->GetComponentsInChildren<Gui::LevelToggle>()) {
            // All three states are checked without stopping at the first active one. A cell with
            // two active states adds two entries and a cell with none adds nothing, so either slip
            // changes the list that the test compares.
            for (const char* state : {"Completed", "Current", "Ahead"}) {
                const Engine::Handle<Engine::SceneObject> shown = cell->Owner().Find(state);
                if (shown->ActiveSelf()) {
                    const Engine::Handle<Engine::Text> number =
                        shown->Find("Face/Number")->GetComponent<Engine::Text>();
                    cells.push_back(fmt::format("{} {}", number->GetText(), state));
                }
            }
        }
        return cells;
    }
};

TEST_F(Lobby, TheStripShowsTheBlockOfTheCurrentLevelAndFollowsItsChanges) {
    struct Case {
        int level;
        std::vector<std::string> strip;
    };
    // The strip shows blocks of five: level 4 is the last cell of 1 to 5, and level 5 opens 6 to
    // 10. The largest int, 2147483647, leaves 2 when divided by 5, so it is the third cell of its
    // block. The labels there pass the range of int, so adding one in an int would overflow.
    const std::vector<Case> cases{
        {0, {"1 Current", "2 Ahead", "3 Ahead", "4 Ahead", "5 Ahead"}},
        {4, {"1 Completed", "2 Completed", "3 Completed", "4 Completed", "5 Current"}},
        {5, {"6 Current", "7 Ahead", "8 Ahead", "9 Ahead", "10 Ahead"}},
        {std::numeric_limits<int>::max(),
         {"2147483646 Completed", "2147483647 Completed", "2147483648 Current", "2147483649 Ahead",
          "2147483650 Ahead"}},
    };
    for (const Case& step : cases) {
        Get<MData>()->Level.SetValue(step.level);
        engine.Frame();
        EXPECT_THAT(Strip(), ElementsAreArray(step.strip)) << "at level " << step.level;
    }
    // The loop ends on the largest int, so the title too has to show a number that an int cannot
    // hold.
    EXPECT_EQ(Shown<Gui::LobbyScreen>()->Owner().Find("Level")->GetComponent<Engine::Text>()->GetText(),
              "LEVEL 2147483648");
}

TEST_F(Lobby, TheWinScreenShowsTheRewardOfTheLevelJustWon) {
    // Levels 8 and 40 expect the same amount, so the reward stops growing at some point up to
    // level 8.
    const std::vector<std::pair<int, std::string>> cases{{0, "+40"}, {1, "+45"}, {8, "+100"}, {40, "+100"}};
    for (const auto& [level, reward] : cases) {
        Get<MData>()->Level.SetValue(level);
        Play();
        Win();
        const Engine::Handle<Engine::SceneObject> group = Shown<Gui::WinScreen>()->Owner().Find("Reward");
        const Engine::Handle<Engine::Text> amount = group->Find("Amount")->GetComponent<Engine::Text>();
        EXPECT_EQ(amount->GetText(), reward);
        // The coin and the amount stand together as one group in the middle of the screen.
        const Engine::Rect coin = group->Find("Coin")->GetComponent<Engine::RectTransform>()->WorldBounds();
        const Engine::Rect ink = InkBounds(engine, *amount);
        // The group runs from the coin's left edge to the last painted column of the text. Its
        // middle must stay near 540 for each amount, so a wider text has to push the coin to the
        // left.
        EXPECT_NEAR((coin.Min().x + ink.Max().x) / 2, 540, 4) << reward;
        EXPECT_THAT(ink.Min().x - coin.Max().x, AllOf(Ge(0), Le(40))) << reward << " stands beside its coin";
        Continue();
    }
}

TEST_F(Lobby, EachResultScreenPlaysItsOwnSoundOnce) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        Play();
        // Empties the record of what has sounded so far, so that the counts below cover only the
        // result.
        engine.TakeSounds();
        won ? Win() : Lose();
        std::vector<std::string> clips;
        for (const Testing::PlayedSound& sound : engine.TakeSounds()) {
            clips.push_back(sound.clip);
        }
        const std::string own = won ? "level-completed" : "level-failed";
        const std::string other = won ? "level-failed" : "level-completed";
        EXPECT_EQ(std::ranges::count(clips, own), 1);
        EXPECT_EQ(std::ranges::count(clips, other), 0);
        Continue();
    }
}

TEST_F(Lobby, TheRateCheckAsksAtEveryFifthLevelOnly) {
    // Level 0 divides by five as well, yet it must not ask.
    const std::vector<std::pair<int, bool>> cases{{0, false}, {3, false}, {5, true}, {7, false}, {10, true}};
    for (const auto& [level, asks] : cases) {
        Get<MData>()->Level.SetValue(level);
        Get<AppManagers::MRateUs>()->RateUsCheck.Execute();
        // The wait gives the dialog time to appear. The one after Close lets it go, or the next
        // level would find the old dialog still shown.
        engine.Seconds(0.5);
        EXPECT_EQ(bool(Shown<Gui::RateUsScreen>()), asks) << "at level " << level;
        if (asks) {
            engine.Tap("RateUsScreen/Panel/Close");
            engine.Seconds(0.5);
        }
    }
}

TEST_F(Lobby, RatingOpensTheStorePageOfThisApplicationAndClosesTheDialog) {
    // Runs RateUs itself and not RateUsCheck, so the dialog does not depend on the level.
    Get<AppManagers::MRateUs>()->RateUs.Execute();
    engine.Seconds(0.5);
    engine.Tap("RateUsScreen/Panel/Rate");
    engine.Seconds(0.5);
    EXPECT_THAT(engine.Device().openedUrls, ElementsAre("market://details?id=com.vantoru.corvane"));
    EXPECT_FALSE(Shown<Gui::RateUsScreen>());
}

} // namespace
