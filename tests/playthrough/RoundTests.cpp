/*
 * Checks the way from the lobby through a round to its result and back: what each outcome does to
 * the saved progress, the analytics, the placed level and the screens. The tests use the fixture's
 * steps or execute the signals of MGame directly, then compare a Progress snapshot and the exact
 * analytics lines. Round starts the game in its constructor, while Streaks and RoundWithCheats
 * must write their content files before starting it. Listeners inside the tests record orders of
 * events that the end state would not show.
 */
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/modules/Modules.h"
#include "gui/core/stack/CGUI.h"
#include "playthrough/GameFixture.h"
#include "screens/CheatsScreen.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/RateUsScreen.h"
#include "screens/WinScreen.h"
#include "shell/app/AppParameters.h"
#include "shell/managers/MData.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MRateUs.h"
#include "shell/managers/MWorld.h"

#include <filesystem>
#include <fstream>

using namespace Testing;
using namespace testing;
using namespace Vantoru::Pellworth;
using AppManagers::MData;
using AppManagers::MGame;

namespace {

// Builds a whole line as the analytics file holds it, so spacing and the quotes around the number
// count. Progression starts at 1 where the saved level starts at 0: the first level gives
// {"status": "Start", "progression": "1"}.
std::string Event(std::string_view status, int progression) {
    return fmt::format(R"({{"status": "{}", "progression": "{}"}})", status, progression);
}

// The tests name these fields in initialisers, which must follow the order of declaration.
struct Progress {
    int level, money, roundsPlayed, winsInARow, losesInARow;
    bool operator==(const Progress&) const = default;
};

// GoogleTest finds this through the namespace of Progress, so the two must stay together. Without
// it a failed comparison would print raw bytes.
void PrintTo(const Progress& progress, std::ostream* out) {
    *out << fmt::format("level {}, money {}, rounds {}, wins in a row {}, losses in a row {}", progress.level,
                        progress.money, progress.roundsPlayed, progress.winsInARow, progress.losesInARow);
}

Progress ProgressNow() {
    const Engine::Handle<MData> data = Tarnwick::Common::ManagersCore::Managers::Resolve<MData>();
    // Filled by position, and all five are ints: a swapped pair would still compile.
    return {data->Level.Value(), data->Money.Value(), data->RoundsPlayed.Value(), data->WinsInARow.Value(),
            data->LosesInARow.Value()};
}

class Round : public GameTest {
protected:
    Round() { StartUp(); }
};

TEST_F(Round, AWinMovesTheLevelOnWithItsRewardAndKeepsItAfterARestart) {
    Play();
    Win();
    EXPECT_EQ(Shown<Gui::WinScreen>()->Owner().Find("Reward/Amount")->GetComponent<Engine::Text>()->GetText(), "+40");
    EXPECT_EQ(ProgressNow().money, 0) << "the reward comes with the next level, not before it";
    // Notes the level at the moment the finish signal fires. That happens during Continue, not at
    // the win itself, so the listener has to be in place before that call.
    std::vector<int> levelsAtFinish;
    const Engine::Disposable finishing =
        Get<MGame>()->OnRoundFinished.Subscribe([&](bool) { levelsAtFinish.push_back(Get<MData>()->Level.Value()); });
    Continue();
    EXPECT_THAT(levelsAtFinish, ElementsAre(0)) << "the round is over before the level moves on";

    // The first reward of the shipped configuration is 40; the default thresholds reset both streaks each round.
    const Progress won{.level = 1, .money = 40, .roundsPlayed = 1, .winsInARow = 0, .losesInARow = 0};
    EXPECT_EQ(ProgressNow(), won);
    EXPECT_THAT(Analytics(), ElementsAre(Event("Start", 1), Event("Complete", 1)));

    Restart();
    EXPECT_EQ(ProgressNow(), won);
    Play();
    // The file carries over the restart, and restarting adds no line of its own: only this second
    // Play adds one, for level 2.
    EXPECT_THAT(Analytics(), ElementsAre(Event("Start", 1), Event("Complete", 1), Event("Start", 2)));
}

TEST_F(Round, ALossKeepsTheLevelAndPlacesItAgainBehindTheLobby) {
    const auto before = Get<AppManagers::MWorld>()->CurrentLevel.Value();
    Play();
    Lose();
    Continue();

    EXPECT_EQ(ProgressNow(), (Progress{.level = 0, .money = 0, .roundsPlayed = 1, .winsInARow = 0, .losesInARow = 0}));
    EXPECT_THAT(Analytics(), ElementsAre(Event("Start", 1), Event("Fail", 1)));
    const auto after = Get<AppManagers::MWorld>()->CurrentLevel.Value();
    EXPECT_TRUE(after);
    EXPECT_NE(after, before);
    // The handle taken at the start turns false when its level is destroyed. So the old level has
    // really gone, not just been replaced as the current one.
    EXPECT_FALSE(before);

    Restart();
    EXPECT_EQ(ProgressNow().roundsPlayed, 1);
}

TEST_F(Round, OnlyTheFirstSignalOfARoundCounts) {
    Play();
    Get<MGame>()->LoseConditionReached.Execute();
    Get<MGame>()->WinConditionReached.Execute();
    // Longer than the three seconds a win takes to show its screen, so a win that had been
    // accepted would be visible by now.
    engine.Seconds(4);
    EXPECT_FALSE(Shown<Gui::WinScreen>());
    Continue();
    EXPECT_EQ(ProgressNow().level, 0);
    EXPECT_THAT(Analytics(), ElementsAre(Event("Start", 1), Event("Fail", 1)));
}

TEST_F(Round, ARoundEndsWithItsVibrationAndItsResultScreenThreeSecondsAfterAWinAndOneAndAHalfAfterALoss) {
    struct Case {
        bool win;
        FakeDevice::Vibration vibration;
        double delay;
        std::function<bool()> shown;
    };
    // The shipped vibrations of a win and of a loss.
    const Case cases[] = {
        {true, {120, 160}, 3, [] { return static_cast<bool>(Shown<Gui::WinScreen>()); }},
        {false, {250, 220}, 1.5, [] { return static_cast<bool>(Shown<Gui::FailScreen>()); }},
    };
    // The cases share one session, so the loss is played on the level that the win moved on to,
    // which is why the analytics below end with level 2.
    for (const auto& [win, vibration, delay, shown] : cases) {
        Play();
        // Cleared after Play, so that only the vibration of the signal is compared. It is checked
        // before another frame runs, as it must come with the signal and not with the result
        // screen.
        engine.Device().vibrations.clear();
        win ? Get<MGame>()->WinConditionReached.Execute() : Get<MGame>()->LoseConditionReached.Execute();
        EXPECT_THAT(engine.Device().vibrations, ElementsAre(vibration)) << delay;
        // Looks just before and just after the delay: for a win at 2.9 and 3.1 seconds, for a loss
        // at 1.4 and 1.6. Win and Lose from the fixture would run past these moments.
        engine.Seconds(delay - 0.1);
        EXPECT_FALSE(shown()) << delay;
        engine.Seconds(0.2);
        EXPECT_TRUE(shown()) << delay;
        // Gives the result screen time to settle before Continue taps its button.
        engine.Seconds(1);
        Continue();
    }
    EXPECT_THAT(Analytics(), ElementsAre(Event("Start", 1), Event("Complete", 1), Event("Start", 2), Event("Fail", 2)));
}

TEST_F(Round, LeavingARoundDuringItsWaitDropsItsResultScreen) {
    Play();
    Get<MGame>()->WinConditionReached.Execute();
    engine.Seconds(0.5);
    // As the developer panel's level buttons do.
    [[maybe_unused]] const Engine::Task<> leaving = Get<MGame>()->OpenLobby(false);
    // Runs well past the moment the win screen was due, so a wait that was still alive would have
    // shown it.
    engine.Seconds(MGame::WinScreenDelay + 2);

    EXPECT_FALSE(Shown<Gui::WinScreen>());
    EXPECT_TRUE(Settled(Shown<Gui::LobbyScreen>()));
    // A round left this way counts as played but neither moves the level nor pays the reward, and
    // the analytics get no "Complete" or "Fail" for it.
    EXPECT_EQ(ProgressNow(), (Progress{.level = 0, .money = 0, .roundsPlayed = 1, .winsInARow = 0, .losesInARow = 0}));
    EXPECT_THAT(Analytics(), ElementsAre(Event("Start", 1)));
}

TEST_F(Round, TheWaitForTheResultEndsWithTheRoundFlow) {
    Play();
    Get<MGame>()->WinConditionReached.Execute();
    engine.Seconds(0.5);
    // Destroys the round flow while it is still waiting to show the result. The time that follows
    // would let the wait run out if it did not end with its owner.
    Engine::DestroyImmediate(Get<MGame>()->Owner());
    engine.Seconds(MGame::WinScreenDelay + 1);

    EXPECT_FALSE(Shown<Gui::WinScreen>());
    EXPECT_THAT(Analytics(), ElementsAre(Event("Start", 1)));
}

TEST_F(Round, WithTheLevelBehindTheLobbyPlayStartsAtOnceOnThatLevel) {
    const auto level = Get<AppManagers::MWorld>()->CurrentLevel.Value();
    int reloads = 0;
    const Engine::Disposable counting = Get<AppManagers::MWorld>()->LevelReloading.Subscribe([&] { ++reloads; });
    // Tapped without the fixture's Play, which would run frames until the screen had settled and
    // so hide a late start. Here the game screen must be there straight after the tap.
    engine.Tap("LobbyScreen/Play");
    EXPECT_TRUE(Shown<Gui::GameScreen>());
    EXPECT_EQ(Get<AppManagers::MWorld>()->CurrentLevel.Value(), level);
    EXPECT_EQ(reloads, 0);
}

TEST_F(Round, TwoQuickTapsOnPlayLaunchOneRound) {
    int started = 0;
    const Engine::Disposable counting = Get<MGame>()->OnRoundStarted.Subscribe([&] { ++started; });
    engine.Tap("LobbyScreen/Play");
    // Aimed at a point on the screen rather than at an object by its path, so it lands on whatever
    // is there after the first tap.
    engine.Tap(Engine::Vec2(540, 430));
    engine.Seconds(1);

    EXPECT_EQ(started, 1);
    EXPECT_THAT(Analytics(), ElementsAre(Event("Start", 1)));
    EXPECT_TRUE(Shown<Gui::GameScreen>());
    EXPECT_FALSE(Shown<Gui::LobbyScreen>());
}

TEST_F(Round, TheRateDialogComesAtLevelFiveAndTheBackKeyClosesIt) {
    // The win moves level 4 on to 5, and the dialog comes on the return to the lobby.
    Get<MData>()->Level.SetValue(4);
    Play();
    Win();
    Continue();
    ASSERT_TRUE(Shown<Gui::RateUsScreen>());
    EXPECT_TRUE(Shown<Gui::LobbyScreen>()->IsHidden());

    engine.PressKey(Engine::Key::Escape);
    engine.Seconds(0.5);
    EXPECT_FALSE(Shown<Gui::RateUsScreen>());
    EXPECT_FALSE(Shown<Gui::LobbyScreen>()->IsHidden());
    EXPECT_EQ(ProgressNow().level, 5);
    // The reward of the fifth level.
    EXPECT_EQ(ProgressNow().money, 60);
}

TEST_F(Round, TheLobbyAtStartUpAsksForNoRating) {
    // The same level as after the win in the test above, but reached by a launch: the number alone
    // must not bring up the dialog.
    Get<MData>()->Level.SetValue(5);
    Restart();
    EXPECT_FALSE(Shown<Gui::RateUsScreen>());
}

TEST_F(Round, TheSoundSwitchTurnsTheSoundsOffForGood) {
    engine.Tap("Settings/Gear");
    engine.Frames(2);
    // Drops the sounds recorded so far, so that the check below covers only the tap on the switch.
    engine.TakeSounds();
    engine.Tap("Settings/Panel/Sound/Switch");
    engine.Frames(2);
    EXPECT_FALSE(Get<MData>()->SoundEnabled.Value());
    EXPECT_THAT(engine.TakeSounds(), IsEmpty()) << "the click already follows the new setting";

    Restart();
    EXPECT_FALSE(Get<MData>()->SoundEnabled.Value());
    // Opened again to read the switch from the saved setting, and left open on purpose for the
    // last check of this test.
    engine.Tap("Settings/Gear");
    engine.Frames(2);
    EXPECT_FALSE(Shown<Engine::Toggle>()->IsOn());
    Play();
    EXPECT_THAT(engine.TakeSounds(), IsEmpty());
    // The panel left open closes with the lobby.
    Lose();
    Continue();
    EXPECT_FALSE(Shown<Engine::Toggle>());
}

} // namespace

namespace {

// The level from start-up is already in place when the setting changes, so Play has an old level
// to remove. The flag starts as false, which also fails the test if the start signal never fires.
TEST_F(Round, WithTheLevelPlacedOnLaunchTheRoundStartsOnceTheOldLevelHasGone) {
    AppCores::AppParameters::SetLoadLevelInMenu(false);
    const auto old = Get<AppManagers::MWorld>()->CurrentLevel.Value();
    bool oldGoneAtStart = false;
    const Engine::Disposable watching =
        Get<MGame>()->OnRoundStarted.Subscribe([&] { oldGoneAtStart = !old && Shown<Gui::GameScreen>(); });
    Play();
    EXPECT_TRUE(oldGoneAtStart);
    EXPECT_TRUE(Get<AppManagers::MWorld>()->CurrentLevel.Value());
    Win();
    Continue();
    EXPECT_EQ(ProgressNow().level, 1);
}

// Does not derive from Round, whose constructor would start the game before the configuration
// could be written.
class Streaks : public GameTest {};

TEST_F(Streaks, CountOnlyPastTheFirstRoundsAndStartAgainAtTheirThreshold) {
    // With these values round 1 counts towards no streak. Wins in rounds 4, 5 and 6 give 1, 2 and
    // then 0, because the third reaches the threshold of 3; losses in rounds 7 and 8 give 1 and 0,
    // and round 9 starts again at 1. A result of the other kind clears the streak, as round 3
    // does.
    engine.WriteContent("configs/DynamicDifficultyConfig.json", R"({
        "type": "DynamicDifficultyConfig", "matchesCoundStartAfter": 1,
        "winsInARowToIncreaseDifficulty": 3, "losesInARowToDecreaseDifficulty": 2 })");
    StartUp();
    struct Step {
        bool won;
        Progress after;
    };
    const std::vector<Step> steps{
        {true, {.level = 0, .money = 0, .roundsPlayed = 1, .winsInARow = 0, .losesInARow = 0}},
        {true, {.level = 0, .money = 0, .roundsPlayed = 2, .winsInARow = 1, .losesInARow = 0}},
        {false, {.level = 0, .money = 0, .roundsPlayed = 3, .winsInARow = 0, .losesInARow = 1}},
        {true, {.level = 0, .money = 0, .roundsPlayed = 4, .winsInARow = 1, .losesInARow = 0}},
        {true, {.level = 0, .money = 0, .roundsPlayed = 5, .winsInARow = 2, .losesInARow = 0}},
        {true, {.level = 0, .money = 0, .roundsPlayed = 6, .winsInARow = 0, .losesInARow = 0}},
        {false, {.level = 0, .money = 0, .roundsPlayed = 7, .winsInARow = 0, .losesInARow = 1}},
        {false, {.level = 0, .money = 0, .roundsPlayed = 8, .winsInARow = 0, .losesInARow = 0}},
        {false, {.level = 0, .money = 0, .roundsPlayed = 9, .winsInARow = 0, .losesInARow = 1}},
    };
    for (const Step& step : steps) {
        // Fires the finish signal without playing a round. The counters must follow before the
        // call returns, while level and money stay at 0 because they do not hang on this signal.
        Get<MGame>()->OnRoundFinished.Execute(step.won);
        EXPECT_EQ(ProgressNow(), step.after) << "round " << step.after.roundsPlayed;
    }
    Restart();
    EXPECT_EQ(ProgressNow(), steps.back().after) << "saved as they change";
}

/// The whole game with a developer's cheats screen among its screens.
class RoundWithCheats : public GameTest {
protected:
    RoundWithCheats() {
        // The content folder is looked up beside the running executable, through Linux's /proc, so
        // the working directory does not matter.
        const std::filesystem::path shipped =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/scenes/GameProd.json";
        std::ifstream in(shipped);
        std::string scene{std::istreambuf_iterator<char>(in), {}};
        const std::string last = R"({ "template": "gui/ScreenMessage.json", "preload": 1 })";
        // Adds the cheats screen after an entry that is found by its exact text. If that entry is
        // worded differently in the shipped scene, find gives npos and replace throws
        // std::out_of_range.
        scene.replace(scene.find(last), last.size(), last + R"(, { "template": "gui/CheatsScreen.json" })");
        engine.WriteContent("scenes/GameProd.json", scene);
        engine.WriteContent("gui/CheatsScreen.json",
                            R"({"components": {"RectTransform": {"anchor": "Stretch"}, "OpacityGroup": {},
                                               "CheatsScreen": {}}})");
        StartUp();
    }
};

TEST_F(RoundWithCheats, LobbyAndRoundChangeBehindOneSecondFadesInTheirOrderAndKeepOnlyTheCheatsScreen) {
    AppCores::AppParameters::SetLoadLevelInMenu(false);
    const auto gui = Tarnwick::Common::Modules::All().Resolve<Vantoru::Gui::CGUI>();
    const auto cheats = gui->GuiManager.Value()->Show<Gui::CheatsScreen>(Vantoru::Gui::DisplayMode::Persistent);
    ASSERT_TRUE(cheats);
    // Puts a dialog up before each change, to show that the change removes it while the persistent
    // cheats screen stays.
    const auto openDialog = [&] {
        Get<AppManagers::MRateUs>()->RateUs.Execute();
        engine.Seconds(0.5);
        ASSERT_TRUE(Shown<Gui::RateUsScreen>());
    };

    std::vector<std::string> events;
    double mark = Engine::Time::Now();
    // Times count from `mark` and are rounded to a tenth of a second, so steps within the same few
    // frames read alike and their order in the list tells them apart.
    const auto note = [&](const std::string& what) {
        events.push_back(fmt::format("{:.1f} {}", Engine::Time::Now() - mark, what));
    };
    // Declared after `events` and `mark`, which the listeners refer to, so it is destroyed before
    // them.
    Engine::CompositeDisposable watching;
    gui->DoFadeIn
        .Subscribe([&](const Vantoru::Gui::CGUI::Fade& fade) { note(fmt::format("fade in {}", fade.seconds)); })
        .AddTo(watching);
    gui->DoFadeOut
        .Subscribe([&](const Vantoru::Gui::CGUI::Fade& fade) { note(fmt::format("fade out {}", fade.seconds)); })
        .AddTo(watching);
    Get<AppManagers::MWorld>()
        ->LevelReloading.Subscribe([&] { note(fmt::format("level {} loads", Get<MData>()->Level.Value())); })
        .AddTo(watching);
    // Skip(1) drops the present level, which is delivered on subscribing, so only real changes are
    // noted.
    Get<MData>()
        ->Level.Skip(1)
        .Subscribe([&](int level) { note(fmt::format("level becomes {}", level)); })
        .AddTo(watching);
    // A listener of the start that reports the end at once, as a round over before it began would.
    Get<MGame>()
        ->OnRoundStarted
        .Subscribe([&] {
            note(Shown<Gui::GameScreen>() ? "round starts on the game screen" : "round starts");
            Get<MGame>()->WinConditionReached.Execute();
        })
        .AddTo(watching);
    Get<MGame>()->OnRoundFinished.Subscribe([&](bool won) { note(won ? "round won" : "round lost"); }).AddTo(watching);

    openDialog();
    mark = Engine::Time::Now();
    [[maybe_unused]] const Engine::Task<> launching = Get<MGame>()->LaunchRound();
    ASSERT_TRUE(engine.RunUntil([] { return static_cast<bool>(Shown<Gui::WinScreen>()); }, 5));
    note("win screen");
    EXPECT_FALSE(Shown<Gui::RateUsScreen>());
    EXPECT_TRUE(cheats->IsActiveAndEnabled());
    // The win reported inside the start signal is kept, and its screen still comes the full three
    // seconds later. "round won" is missing here because the finish signal fires only when the
    // round is left.
    EXPECT_THAT(events, ElementsAre("0.0 fade in 1", "0.0 level 0 loads", "0.0 fade out 1",
                                    "0.0 round starts on the game screen", "3.0 win screen"));

    AppCores::AppParameters::SetLoadLevelInMenu(true);
    engine.Seconds(1);
    openDialog();
    // Cleared once the dialog is up, so the list and its times cover only the return to the lobby.
    events.clear();
    mark = Engine::Time::Now();
    [[maybe_unused]] const Engine::Task<> leaving = Get<MGame>()->OpenLobby(true);
    ASSERT_TRUE(engine.RunUntil([] { return static_cast<bool>(Shown<Gui::LobbyScreen>()); }, 5));
    note("lobby");
    EXPECT_FALSE(Shown<Gui::RateUsScreen>());
    EXPECT_TRUE(cheats->IsActiveAndEnabled());
    // Unlike the launch, which loads its level at 0.0, the return waits out the one-second fade
    // before loading. The level number changes ahead of that, so level 1 is the one that loads.
    EXPECT_THAT(events, ElementsAre("0.0 round won", "0.0 fade in 1", "0.0 level becomes 1", "1.0 level 1 loads",
                                    "1.0 fade out 1", "1.0 lobby"));
}

} // namespace
