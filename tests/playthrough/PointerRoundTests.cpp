#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/modules/Modules.h"
#include "framework/modules/input/CInput.h"
#include "gameplay/components/CCrowdInfo.h"
#include "gameplay/components/CPlayerInputHandlingInfo.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/components/LevelData.h"
#include "gameplay/systems/CSTimer.h"
#include "gameplay/views/PlaceView.h"
#include "gameplay/views/PointerArrow.h"
#include "playthrough/GameFixture.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WinScreen.h"
#include "shell/app/AppParameters.h"
#include "shell/managers/MCamera.h"
#include "shell/managers/MData.h"
#include "shell/managers/MWorld.h"

#include <filesystem>
#include <iostream>
#include <numeric>

using namespace Testing;
using namespace testing;
using namespace Vantoru::Pellworth;
using Engine::Handle;
using Engine::Vec2;
using Engine::Vec3;
using Vantoru::Corvane::Components::CCrowdInfo;
using Vantoru::Corvane::Components::CPlayerInputHandlingInfo;

namespace {

using Crowds = std::vector<Handle<CCrowdInfo>>;
/// Where the player's crowd should head, in world space; none to stand.
using Aim = std::function<std::optional<Vec3>()>;

enum class Ending { Won, Lost, Neither };

Crowds LevelCrowds() {
    const auto level = Tarnwick::Common::ManagersCore::Managers::Resolve<AppManagers::MWorld>()->CurrentLevel.Value();
    Crowds crowds = level ? level->CrowdsList().Items() : Crowds();
    std::erase_if(crowds, [](const auto& crowd) { return !crowd; });
    return crowds;
}

Handle<CCrowdInfo> Player() {
    for (const auto& crowd : LevelCrowds()) {
        if (crowd->GetComponent<CPlayerInputHandlingInfo>()) {
            return crowd;
        }
    }
    return {};
}

Crowds Bots() {
    Crowds bots = LevelCrowds();
    std::erase_if(bots, [](const auto& crowd) { return crowd->template GetComponent<CPlayerInputHandlingInfo>(); });
    return bots;
}

Vec3 Where(const Handle<CCrowdInfo>& crowd) {
    return crowd->GetTransform().Position();
}

/// The nearest bot, to run at.
std::optional<Vec3> NearestBot(Vec3 from) {
    std::optional<Vec3> nearest;
    for (const auto& bot : Bots()) {
        if (!nearest || glm::distance(Where(bot), from) < glm::distance(*nearest, from)) {
            nearest = Where(bot);
        }
    }
    return nearest;
}

/// Of a few spots inside the rim, the one farthest from every bot, to run to.
std::optional<Vec3> AwayFromBots(Vec3 /*from*/) {
    constexpr float Inner = 13;
    Vec3 best{0, 0, 0};
    float bestRoom = -1;
    for (const float x : {-Inner, 0.0F, Inner}) {
        for (const float z : {-Inner, 0.0F, Inner}) {
            float room = std::numeric_limits<float>::max();
            for (const auto& bot : Bots()) {
                room = std::min(room, glm::distance(Where(bot), Vec3(x, 0, z)));
            }
            if (room > bestRoom) {
                best = {x, 0, z};
                bestRoom = room;
            }
        }
    }
    return best;
}

/// Visits `stops` in turn, each until the crowd is within a unit of it, then goes where `then` says.
Aim Via(std::vector<Vec3> stops, std::optional<Vec3> (*then)(Vec3)) {
    return [stops = std::move(stops), then, next = std::size_t{0}]() mutable -> std::optional<Vec3> {
        const Vec3 at = Where(Player());
        while (next < stops.size() && glm::distance(at, stops[next]) < 1) {
            ++next;
        }
        return next < stops.size() ? std::optional(stops[next]) : then(at);
    };
}

/// Rounds on the real levels played with nothing but the pointer: taps on the buttons, and a finger held on the
/// arena that steers the player's crowd.
class ByPointer : public GameTest {
protected:
    using GameTest::GameTest;

    /// Where the finger goes down to steer, in screen pixels from the bottom left.
    static constexpr Vec2 Touch{540, 700};
    /// How far from the joystick's anchor the finger leans: past its dead zone, within its leash.
    static constexpr float Lean = 100;

    /// Starts the game with the 0-based level saved.
    void StartAt(int level) {
        if (level == 0) {
            StartUp();
            return;
        }
        StartUp();
        Get<AppManagers::MData>()->Level.SetValue(level);
        Restart();
    }

    static Ending Result() {
        if (Shown<Gui::WinScreen>()) {
            return Ending::Won;
        }
        return Shown<Gui::FailScreen>() ? Ending::Lost : Ending::Neither;
    }

    /// Holds the finger down and leans it each frame towards what `aim` gives, until a result screen shows or
    /// `limitSeconds` pass; then lets go.
    Ending Steer(const Aim& aim, const std::function<void()>& eachFrame = {}, double limitSeconds = 75) {
        engine.Press(Touch);
        const auto input = Tarnwick::Common::Modules::All().Resolve<Tarnwick::Common::Modules::Input::CInput>();
        for (const double end = Engine::Time::Now() + limitSeconds;
             Result() == Ending::Neither && Engine::Time::Now() < end;) {
            const Handle<CCrowdInfo> player = Player();
            const std::optional<Vec3> target = player ? aim() : std::nullopt;
            Vec2 lean{0, 0};
            if (target) {
                const Vec3 towards = *target - Where(player);
                // The camera looks along +z from behind the crowd: up the screen is forward on the ground.
                lean = Engine::Math::Normalized(Vec2(towards.x, towards.z)) * Lean;
            }
            engine.MoveTo(input->DynamicJoystickInputStartPoint.Value() + lean);
            if (eachFrame && Result() == Ending::Neither) {
                eachFrame();
            }
        }
        engine.Release();
        return Result();
    }

    /// Taps PLAY and steers the round to its end; the seconds from the start to the result screen.
    std::pair<Ending, double> PlayRound(const Aim& aim, const std::function<void()>& eachFrame = {}) {
        const double start = Engine::Time::Now();
        Play();
        // The lobby, and the fade of a level placed on launch, take the touch until they have gone.
        const Handle<Engine::OpacityGroup> fade =
            Engine::Scene::Current().Find("Canvas/Fade")->GetComponent<Engine::OpacityGroup>();
        EXPECT_TRUE(engine.RunUntil([&] { return !Shown<Gui::LobbyScreen>() && fade->Alpha() <= 0; }, 3));
        const Ending ending = Steer(aim, eachFrame);
        return {ending, Engine::Time::Now() - start};
    }

    /// Draws the frame, which the test display does not do by itself, and keeps the largest figures in `most`.
    void Draw(Engine::RenderStatistics& most) const {
        engine.Capture();
        const Engine::RenderStatistics drawn = Engine::Graphics::Statistics();
        most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
        most.triangles = std::max(most.triangles, drawn.triangles);
    }

    void Save(std::string_view name) const {
        if (const char* folder = std::getenv("CORVANE_CAPTURES")) {
            engine.SavePng(std::filesystem::path(folder) / fmt::format("round-{}.png", name));
        }
    }
};

/// The names on the shown rows of the leaderboard, top down.
std::vector<std::string> Leaderboard() {
    std::vector<std::string> names;
    for (const auto& row : Engine::Scene::Current().FindComponents<PlaceView>()) {
        if (row->Owner().ActiveInHierarchy()) {
            names.push_back(row->Owner().Find("Name")->GetComponent<Engine::Text>()->GetText());
        }
    }
    return names;
}

/// The level's crowds as the leaderboard should rank them: largest first, equal ones in the level's list order.
std::vector<std::string> NamesBySize() {
    const Crowds crowds = LevelCrowds();
    std::vector<std::size_t> order(crowds.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        const int sizeA = crowds[a]->Units.Count();
        const int sizeB = crowds[b]->Units.Count();
        return sizeA != sizeB ? sizeA > sizeB : a < b;
    });
    std::vector<std::string> names;
    for (const std::size_t at : order) {
        names.push_back(crowds[at]->userName);
    }
    return names;
}

/// Three crowds far apart that see nobody: the player's of 12, a bot of 8 and a bot of 12, in that list order.
constexpr std::string_view ApartLevel = R"({
  "components": { "LevelData": { "bulletsContainer": "Arena/Bullets", "plane": "Arena/Plane" } },
  "children": [
    { "name": "Arena", "template": "templates/Arena.json" },
    { "template": "templates/PlayerCrowd.json", "position": [0, 0, -12],
      "children": [{ "template": "templates/units/Squad12.json" }] },
    { "template": "templates/BotCrowd.json", "position": [-12, 0, 12],
      "children": [{ "template": "templates/units/Squad8.json" }],
      "components": { "CBotCrowdInfo": { "viewRadius": 1 } } },
    { "template": "templates/BotCrowd.json", "position": [12, 0, 12],
      "children": [{ "template": "templates/units/Squad12.json" }],
      "components": { "CBotCrowdInfo": { "viewRadius": 1 } } }
  ]
})";

TEST_F(ByPointer, TheLeaderboardPutsTheLargestFirstAndKeepsTheListOrderOfEqualCrowds) {
    StartUp();
    engine.WriteContent("levels/Level1.json", ApartLevel);
    Restart();
    Play();
    const Crowds crowds = LevelCrowds();
    ASSERT_THAT(crowds, SizeIs(3));
    crowds[1]->Units[0]->Health.SetValue(0);
    engine.Seconds(0.5);
    std::vector<int> sizes;
    for (const auto& crowd : crowds) {
        sizes.push_back(crowd->Units.Count());
    }
    ASSERT_THAT(sizes, ElementsAre(12, 7, 12));
    EXPECT_THAT(Leaderboard(), ElementsAre(crowds[0]->userName, crowds[2]->userName, crowds[1]->userName));
}

/// A bot that stands in the far corner, out of the player's sight, and nothing to take.
constexpr std::string_view FarBotLevel = R"({
  "components": { "LevelData": { "bulletsContainer": "Arena/Bullets", "plane": "Arena/Plane" } },
  "children": [
    { "name": "Arena", "template": "templates/Arena.json" },
    { "template": "templates/PlayerCrowd.json", "position": [0, 0, -12],
      "children": [{ "template": "templates/units/Squad4.json" }] },
    { "template": "templates/BotCrowd.json", "position": [16, 0, 16],
      "children": [{ "template": "templates/units/Squad4.json" }],
      "components": { "CBotCrowdInfo": { "viewRadius": 0, "directionChangeTime": 1000 } } }
  ]
})";

TEST_F(ByPointer, AnArrowOnTheBorderPointsAtABotOutOfSightAndGoesOnceTheBotIsInSight) {
    StartUp();
    engine.WriteContent("levels/Level1.json", FarBotLevel);
    Restart();
    Play();
    const Handle<CCrowdInfo> bot = Bots().front();
    const auto cameras = Get<AppManagers::MCamera>();
    const auto seenBy = [&](const Handle<Engine::Camera>& camera) {
        return Vec2(camera->WorldToViewportPoint(Where(bot)));
    };
    const auto inSight = [&] {
        const Vec2 seen = seenBy(cameras->MainCamera());
        return seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    };
    const std::vector<Handle<PointerArrow>> arrows = Engine::Scene::Current().FindComponents<PointerArrow>();
    ASSERT_THAT(arrows, SizeIs(1));
    const Engine::Transform& arrow = arrows[0]->GetTransform();
    const Handle<Engine::SceneObject> shown(arrow.Child(0).Owner());
    ASSERT_FALSE(inSight());
    EXPECT_TRUE(shown->ActiveSelf());

    // In its frame's centred terms: on the border inset by its own size, on the line from the centre point (0.5,
    // 0.45) of the view towards where the extra camera sees the bot.
    const Vec2 frame = arrow.Parent().As<Engine::RectTransform>()->Size();
    const Vec2 inset = frame / 2.0F - Handle<Engine::Transform>(&arrow).As<Engine::RectTransform>()->Size();
    const Vec2 at(arrow.LocalPosition());
    const Vec2 fromCentre = at - (Vec2(0.5F, 0.45F) * frame - frame / 2.0F);
    const Vec2 towardsBot =
        seenBy(cameras->ExtraCam()) * frame - frame / 2.0F - (Vec2(0.5F, 0.45F) * frame - frame / 2.0F);
    EXPECT_NEAR(std::max(std::abs(at.x) / inset.x, std::abs(at.y) / inset.y), 1, 1e-3) << at.x << ", " << at.y;
    EXPECT_NEAR(glm::dot(glm::normalize(fromCentre), glm::normalize(towardsBot)), 1, 1e-4);

    bot->GetTransform().SetPosition(Where(Player()) + Vec3(2, 0, 9));
    engine.Frame();
    ASSERT_TRUE(inSight());
    EXPECT_FALSE(shown->ActiveSelf());
}

TEST_F(ByPointer, DestroyingTheBotsWinsTheRound) {
    StartAt(0);
    const auto [ending, seconds] = PlayRound(Via({{0, 0, -2}}, NearestBot));
    EXPECT_EQ(ending, Ending::Won);
    EXPECT_THAT(Bots(), IsEmpty());
    EXPECT_LT(seconds, 30);
}

/// A level that the player loses by charging: a bot four times its size straight ahead, and nothing to take.
constexpr std::string_view HopelessLevel = R"({
  "components": { "LevelData": { "bulletsContainer": "Arena/Bullets", "plane": "Arena/Plane" } },
  "children": [
    { "name": "Arena", "template": "templates/Arena.json" },
    { "template": "templates/PlayerCrowd.json", "position": [0, 0, -12],
      "children": [{ "template": "templates/units/Squad4.json" }] },
    { "template": "templates/BotCrowd.json", "position": [0, 0, 4],
      "children": [{ "template": "templates/units/Squad16.json" }],
      "components": { "CBotCrowdInfo": { "viewRadius": 30 } } }
  ]
})";

TEST_F(ByPointer, BeingDestroyedLosesTheRound) {
    StartUp();
    engine.WriteContent("levels/Level1.json", HopelessLevel);
    Restart();
    const auto [ending, seconds] = PlayRound(Via({}, NearestBot));
    EXPECT_EQ(ending, Ending::Lost);
    EXPECT_FALSE(Player());
    EXPECT_LT(seconds, 30);
}

TEST_F(ByPointer, AtTheEndOfTheTimeTheLargerCrowdWins) {
    // On the first level: take every point and keep away from the bot, which then stays the smaller.
    StartUp();
    const auto [ending, seconds] = PlayRound(Via({{-5, 0, -4}, {0, 0, -2}, {5, 0, -4}}, AwayFromBots));
    EXPECT_EQ(ending, Ending::Won);
    EXPECT_THAT(Bots(), Not(IsEmpty()));
    EXPECT_GT(seconds, 61);
    // Run out, rather than stopped by a win or a loss.
    EXPECT_EQ(Shown<Vantoru::Tressel::Systems::CSTimer>()->Time.Value(), -1);
}

/// A level on which the player cannot win in time: one bot twice the player's size, far off and short-sighted,
/// and nothing to take.
constexpr std::string_view OutgrownLevel = R"({
  "components": { "LevelData": { "bulletsContainer": "Arena/Bullets", "plane": "Arena/Plane" } },
  "children": [
    { "name": "Arena", "template": "templates/Arena.json" },
    { "template": "templates/PlayerCrowd.json", "position": [0, 0, -12],
      "children": [{ "template": "templates/units/Squad4.json" }] },
    { "template": "templates/BotCrowd.json", "position": [0, 0, 12],
      "children": [{ "template": "templates/units/Squad8.json" }],
      "components": { "CBotCrowdInfo": { "viewRadius": 3 } } }
  ]
})";

TEST_F(ByPointer, AtTheEndOfTheTimeALargerBotWins) {
    StartUp();
    engine.WriteContent("levels/Level1.json", OutgrownLevel);
    Restart();
    const auto [ending, seconds] = PlayRound(Via({}, AwayFromBots));
    EXPECT_EQ(ending, Ending::Lost);
    ASSERT_TRUE(Player());
    EXPECT_THAT(Bots(), SizeIs(1));
    EXPECT_GT(Bots().front()->Units.Count(), Player()->Units.Count());
    EXPECT_GT(seconds, 61);
    EXPECT_EQ(Shown<Vantoru::Tressel::Systems::CSTimer>()->Time.Value(), -1);
}

/// Every kind of thing a round shows, within a few seconds' walk of the player: the four bonus points, both
/// traps, and a bot to fight.
constexpr std::string_view ShowcaseLevel = R"({
  "components": { "LevelData": { "bulletsContainer": "Arena/Bullets", "plane": "Arena/Plane",
                                 "bonusLimitation": { "Addition": 1, "Multi": 1, "ReloadSpeed": 1, "Turrel": 1 } } },
  "children": [
    { "name": "Arena", "template": "templates/Arena.json" },
    { "template": "templates/PlayerCrowd.json", "position": [0, 0, -12],
      "children": [{ "template": "templates/units/Squad6.json" }] },
    { "template": "templates/BotCrowd.json", "position": [0, 0, 11],
      "children": [{ "template": "templates/units/Squad18.json" }],
      "components": { "CBotCrowdInfo": { "viewRadius": 4 } } },
    { "template": "templates/bonuses/Addition.json", "position": [0, 0, -8],
      "components": { "CSpawnPoint": { "bonus": { "bonusType": "Addition", "modificator": 6 } } } },
    { "template": "templates/bonuses/Multi.json", "position": [-4, 0, -4],
      "components": { "CSpawnPoint": { "bonus": { "bonusType": "Multi", "modificator": 2 } } } },
    { "template": "templates/bonuses/Boost.json", "position": [0, 0, -1] },
    { "template": "templates/bonuses/Turret.json", "position": [4, 0, 2] },
    { "template": "templates/traps/Spinner.json", "position": [-9, 0, -9] },
    { "template": "templates/traps/Sweeper.json", "position": [9, 0, -6] }
  ]
})";

/// Plays a round past every bonus point into the fight, then the win, and with CORVANE_CAPTURES set saves a
/// picture every few frames for a person to look through. Draws within the frame budget all the way.
TEST_F(ByPointer, AShowcaseRoundStaysWithinTheBudget) {
    StartUp();
    engine.WriteContent("levels/Level1.json", ShowcaseLevel);
    Restart();
    int frame = 0;
    Engine::RenderStatistics busiest;
    const auto [ending, seconds] = PlayRound(Via({{0, 0, -8}, {-4, 0, -4}, {0, 0, -1}, {4, 0, 2}}, NearestBot), [&] {
        if (++frame % 6 == 0) {
            Draw(busiest);
            Save(fmt::format("showcase-{:04}", frame));
        }
    });
    EXPECT_EQ(ending, Ending::Won);
    for (int after = 0; after < 6; ++after) {
        engine.Seconds(0.2);
        Save(fmt::format("showcase-won-{}", after));
    }
    EXPECT_LE(busiest.drawCalls, 100);
    EXPECT_LE(busiest.triangles, 60'000);
}

/// On a smaller screen of the same shape, which sees the same and is quicker to draw.
class OnASmallScreen : public ByPointer {
protected:
    OnASmallScreen() : ByPointer({.screenSize = {540, 960}}) {}
};

/// Every shipped level played for a while by charging the nearest bot, the busiest part of a round: no frame may
/// take more than 100 draw calls or 60,000 triangles.
TEST_F(OnASmallScreen, EveryLevelDrawsWithinTheBudget) {
    constexpr int Levels = 15;
    constexpr double Played = 10;
    StartUp();
    std::vector<std::string> figures;
    Engine::RenderStatistics busiest;
    for (int level = 0; level < Levels; ++level) {
        SCOPED_TRACE(level + 1);
        Get<AppManagers::MData>()->Level.SetValue(level);
        Restart();
        Engine::RenderStatistics mostHere;
        int frame = 0;
        Play();
        engine.Press(Touch);
        const auto input = Tarnwick::Common::Modules::All().Resolve<Tarnwick::Common::Modules::Input::CInput>();
        for (const double end = Engine::Time::Now() + Played;
             Result() == Ending::Neither && Engine::Time::Now() < end;) {
            const Handle<CCrowdInfo> player = Player();
            const std::optional<Vec3> target = player ? NearestBot(Where(player)) : std::nullopt;
            const Vec3 towards = target ? *target - Where(player) : Vec3(0, 0, 1);
            engine.MoveTo(input->DynamicJoystickInputStartPoint.Value() +
                          Engine::Math::Normalized(Vec2(towards.x, towards.z)) * Lean);
            if (++frame % 10 == 0) {
                Draw(mostHere);
            }
        }
        engine.Release();
        figures.push_back(fmt::format("level {:2}: {:3} draw calls, {:6} triangles", level + 1, mostHere.drawCalls,
                                      mostHere.triangles));
        busiest.drawCalls = std::max(busiest.drawCalls, mostHere.drawCalls);
        busiest.triangles = std::max(busiest.triangles, mostHere.triangles);
    }
    for (const std::string& line : figures) {
        std::cout << line << '\n';
    }
    EXPECT_LE(busiest.drawCalls, 100);
    EXPECT_LE(busiest.triangles, 60'000);
}

/// One whole game of its own, to play beside the test's.
class AnotherGame : public ByPointer {
public:
    void TestBody() override {}

    /// The player's place and every crowd's size, each half second of a round on the first level.
    std::vector<std::string> Trace() {
        StartUp();
        std::vector<std::string> trace;
        int frame = 0;
        PlayRound(Via({{0, 0, -2}}, NearestBot), [&] {
            if (++frame % 30 == 0) {
                std::string line = fmt::format("{:.3f} {:.3f}", Where(Player()).x, Where(Player()).z);
                for (const auto& crowd : LevelCrowds()) {
                    line += fmt::format(" {}", crowd->Units.Count());
                }
                trace.push_back(std::move(line));
            }
        });
        return trace;
    }
};

TEST(Repeatability, TheSameSeedAndInputGiveTheSameRound) {
    const std::vector<std::string> first = AnotherGame().Trace();
    const std::vector<std::string> second = AnotherGame().Trace();
    EXPECT_GT(first.size(), 10U);
    EXPECT_EQ(first, second);
}

class RoundsInARow : public ByPointer, public WithParamInterface<bool> {};

TEST_P(RoundsInARow, ShowOnlyTheirOwnLevelsCrowdsOnTheLeaderboard) {
    StartUp();
    AppCores::AppParameters::SetLoadLevelInMenu(GetParam());
    std::vector<Ending> endings;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        int mismatches = 0;
        const auto [ending, seconds] = PlayRound(Via({}, NearestBot), [&] {
            mismatches += Leaderboard() != NamesBySize() ? 1 : 0;
            // Every bot in the level has an arrow, and no one else.
            mismatches += Engine::Scene::Current().FindComponents<PointerArrow>().size() != Bots().size() ? 1 : 0;
        });
        EXPECT_EQ(mismatches, 0);
        EXPECT_NE(ending, Ending::Neither);
        endings.push_back(ending);
        Continue();
    }
    // Level 1 falls to a straight charge; the rounds after it go either way.
    EXPECT_EQ(endings.front(), Ending::Won);
}

INSTANTIATE_TEST_SUITE_P(LevelPlacement, RoundsInARow, Values(true, false),
                         [](const TestParamInfo<bool>& inMenu) { return inMenu.param ? "InTheMenu" : "OnLaunch"; });

} // namespace
