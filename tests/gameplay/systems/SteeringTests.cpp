/*
 * Checks how bot crowds steer, how the joystick drives the player and how the camera follows, by
 * running a loaded level frame by frame. A test or loop case builds its own fixture, so no state
 * carries over between them. The bot tests share an order: load a level, place the crowds and set
 * the bot's fields, execute OnRoundStarted, run a frame, then read MovementDirection. The setup
 * has to come before that frame, because the direction read afterwards is the one steered from it.
 * Wins, losses and deaths are raised through the game's own events or by setting unit health to
 * zero.
 */
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "framework/modules/Modules.h"
#include "framework/modules/input/CInput.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/components/CBotCrowdInfo.h"
#include "gameplay/components/CSpawnPoint.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/systems/CSInputHandling.h"
#include "shell/managers/MCamera.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Vantoru::Corvane::Components;

namespace {

// Grows a crowd by cloning its first unit until it has count units. The crowd must already hold at
// least one unit, and a crowd that is already large enough is left as it is, since nothing is ever
// removed.
void Resize(const Handle<CCrowdInfo>& crowd, int count) {
    while (crowd->Units.Count() < count) {
        crowd->Units.Add(Instantiate(crowd->Units[0]));
    }
}

TEST(Bots, ABotCirclesANearlyEqualCrowdFleesALargerOneAndChasesAnEqualOneFromFarther) {
    struct Case {
        int theirs;
        float distance;
        /// Along the line to the other crowd, in crowd speeds; none for circling.
        std::optional<float> along;
    };
    // The bot has 10 units in each case. Against 11 it circles, against 12 it flees at half speed,
    // and against an equal 10 it chases at half speed, tested from distance 3 instead of 1.5.
    for (const Case& test : {Case{11, 1.5F, std::nullopt}, Case{12, 1.5F, -0.5F}, Case{10, 3, 0.5F}}) {
        SCOPED_TRACE(test.theirs);
        GameplayFixture game;
        game.Load(0);
        const auto player = game.Player();
        const auto bot = game.Crowds().back()->GetComponent<CBotCrowdInfo>();
        Resize(bot->crowd, 10);
        Resize(player, test.theirs);
        bot->GetTransform().SetPosition(player->GetTransform().Position() + Vec3(test.distance, 0, 0));
        game.Game().OnRoundStarted.Execute();
        game.engine.Frame();
        const Vec3 towards = Math::Normalized(player->GetTransform().Position() - bot->GetTransform().Position());
        const Vec3 direction = bot->crowd->MovementDirection.Value();
        if (test.along) {
            // The projection and the length together pin the direction down: a projection of -0.5
            // with a length of 0.5 leaves no room for a sideways part, so the bot flees straight
            // away.
            EXPECT_NEAR(glm::dot(direction, towards), *test.along, 1e-3);
            EXPECT_NEAR(glm::length(direction), 0.5F, 1e-3);
        } else {
            // A zero projection with a length of sideCoef means the movement is purely sideways.
            // Either side passes here; the next test tells them apart.
            EXPECT_NEAR(glm::dot(direction, towards), 0, 1e-3);
            EXPECT_NEAR(glm::length(direction), bot->sideCoef, 1e-3);
        }
    }
}

TEST(Bots, ABotCirclesToItsOwnRightWhenRightSidedAndToItsLeftOtherwise) {
    for (const bool rightSided : {true, false}) {
        SCOPED_TRACE(rightSided);
        GameplayFixture game;
        game.Load(0);
        const auto player = game.Player();
        const auto bot = game.Crowds().back()->GetComponent<CBotCrowdInfo>();
        Resize(bot->crowd, 10);
        // Eleven against ten is the pairing that makes a bot circle. Fixing sideCoef at 0.8 below
        // gives the expected vector a known length.
        Resize(player, 11);
        bot->rightSided = rightSided;
        bot->sideCoef = 0.8F;
        // East of the player, so that it faces west: its right is north (+z), its left south.
        bot->GetTransform().SetPosition(player->GetTransform().Position() + Vec3(1.5F, 0, 0));
        game.Game().OnRoundStarted.Execute();
        game.engine.Frame();
        const Vec3 direction = bot->crowd->MovementDirection.Value();
        // Comparing whole vectors checks side and speed at once: a right-sided bot must give (0,
        // 0, 0.8), and the opposite side would be 1.6 away.
        EXPECT_NEAR(glm::distance(direction, Vec3(0, 0, rightSided ? 0.8F : -0.8F)), 0, 1e-3)
            << direction.x << ", " << direction.z;
    }
}

TEST(Bots, AWanderingBotAtAnEdgeNeverHeadsFurtherOut) {
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
        GameplayFixture game;
        game.Load(0);
        const auto bot = game.Crowds().back()->GetComponent<CBotCrowdInfo>();
        // Sees neither crowds nor points, so that it only wanders.
        bot->viewRadius = 0;
        // The corner's y is applied to z, as the ground lies in x and z. With a plane scale of 2
        // the edge is 9, so corner (-1, 1) puts the bot at (-9, 0, 9).
        const float edge = 5 * game.Level()->Plane()->LocalScale().x - 1;
        const Vec3 at{corner.x * edge, 0, corner.y * edge};
        game.Game().OnRoundStarted.Execute();
        bool movedAlong = false;
        // One draw could point inwards by luck, so 40 are taken. The bot is put back in the corner
        // and its timer zeroed before each frame, so that each draw is made at the edge.
        for (int draw = 0; draw < 40; ++draw) {
            bot->GetTransform().SetPosition(at);
            bot->directionChangeTime = 0;
            game.engine.Frame();
            const Vec3 direction = bot->crowd->MovementDirection.Value();
            // The product is positive only when the bot heads outwards: at corner -1 a direction
            // of -0.5 gives 0.5 and fails. Zero is allowed, which is why movedAlong must also show
            // that the bot did not simply stand still.
            EXPECT_LE(direction.x * corner.x, 0);
            EXPECT_LE(direction.z * corner.y, 0);
            movedAlong |= direction.x != 0 || direction.z != 0;
        }
        EXPECT_TRUE(movedAlong);
    }
}

TEST(Bots, ABotThatSeesNoCrowdHeadsForTheNearestPointAtFullSpeedAndThenForTheNext) {
    GameplayFixture game;
    game.Load(0);
    const auto bot = game.Crowds().back()->GetComponent<CBotCrowdInfo>();
    // Points at (5, -4) and (0, -2) are in view, the player at (0, -10) and the point at (-5, -4) are not.
    bot->viewRadius = 8;
    // From here the points lie about 4.1 and 6.3 away, inside the radius of 8, while the player
    // and the third point are both about 11.7 away.
    bot->GetTransform().SetPosition({6, 0, 0});
    game.Game().OnRoundStarted.Execute();
    // Runs one frame and returns the cosine between the bot's direction and the line to the point.
    // This holds because the direction is checked to have length 1; a result above 0.999 means
    // less than about 2.6 degrees off.
    const auto heading = [&](Vec3 point) {
        game.engine.Frame();
        const Vec3 direction = bot->crowd->MovementDirection.Value();
        EXPECT_NEAR(glm::length(direction), 1, 1e-4);
        return glm::dot(direction, Math::Normalized(point - bot->GetTransform().Position()));
    };
    EXPECT_GT(heading({5, 0, -4}), 0.999F);
    const auto nearest = game.Level()->ActivePointsList();
    for (const auto point : nearest) {
        // The point is found by its place, so the test does not depend on the order of the list.
        if (glm::distance(point->GetTransform().Position(), Vec3(5, 0, -4)) < 0.1F) {
            point->Owner().SetActive(false);
        }
    }
    EXPECT_GT(heading({0, 0, -2}), 0.999F);
}

TEST(Bots, OfTwoCrowdsAsNearABotTakesTheEarlierInTheList) {
    GameplayFixture game;
    game.Load(0);
    const auto bot = game.Crowds().back();
    const auto other = Instantiate(Handle<SceneObject>(bot->Owner()), Handle<Transform>(game.Level()->GetTransform()))
                           ->GetComponent<CCrowdInfo>();
    game.engine.Frame();
    // The tie is only meaningful if the copy comes after the player in the list, so the test stops
    // here if the copy is not last.
    ASSERT_EQ(game.Crowds().back(), other);
    // The player, first in the list and larger, is fled from; the copy, as large as the bot, would be chased.
    bot->GetTransform().SetPosition({0, 0, 0});
    game.Player()->GetTransform().SetPosition({0, 0, -3});
    other->GetTransform().SetPosition({3, 0, 0});
    game.Game().OnRoundStarted.Execute();
    game.engine.Frame();
    const Vec3 direction = bot->MovementDirection.Value();
    // Both crowds are 3 away. Fleeing the player at -z gives (0, 0, 0.5), whereas chasing the copy
    // at +x would give (0.5, 0, 0).
    EXPECT_NEAR(glm::distance(direction, Vec3(0, 0, 0.5F)), 0, 1e-3) << direction.x << ", " << direction.z;
}

TEST(Bots, AWanderingBotKeepsItsDirectionForTheConfiguredTime) {
    GameplayFixture game;
    game.Load(0);
    const auto bot = game.Crowds().back()->GetComponent<CBotCrowdInfo>();
    bot->viewRadius = 0;
    bot->directionChangeTime = 0;
    game.Game().OnRoundStarted.Execute();
    game.engine.Frame();
    const Vec3 first = bot->crowd->MovementDirection.Value();
    // The direction must still hold at 2.9 seconds and have changed by 3.1, which brackets the
    // configured time.
    game.engine.Seconds(2.9);
    EXPECT_EQ(bot->crowd->MovementDirection.Value(), first);
    game.engine.Seconds(0.2);
    EXPECT_NE(bot->crowd->MovementDirection.Value(), first);
}

/// The first level with a second copy of its bot crowd, both set to wander at once and steered by a started round.
struct TwoBotCrowds {
    TwoBotCrowds() {
        game.Load(0);
        first = game.Crowds().back();
        second = Instantiate(Handle<SceneObject>(first->Owner()), Handle<Transform>(game.Level()->GetTransform()))
                     ->GetComponent<CCrowdInfo>();
        second->GetTransform().SetPosition({10, 0, 0});
        // The callback captures this, so the object must stay where it was constructed while the
        // subscription lives.
        game.Game().WinConditionReached.Subscribe([this] { ++wins; }).AddTo(listening);
        game.engine.Frame();
        for (const auto crowd : {first, second}) {
            crowd->GetComponent<CBotCrowdInfo>()->viewRadius = 0;
            crowd->GetComponent<CBotCrowdInfo>()->directionChangeTime = 0;
        }
        game.Game().OnRoundStarted.Execute();
        game.engine.Frame();
    }

    // Declared first and so destroyed last, after the handles and the subscription that refer to
    // its contents.
    GameplayFixture game;
    Handle<CCrowdInfo> first;
    Handle<CCrowdInfo> second;
    int wins = 0;
    CompositeDisposable listening;
};

TEST(Bots, OnlyTheLastBotCrowdsEndWins) {
    TwoBotCrowds bots;
    // Shows that the copy brought its units along; with an empty crowd the second loop below would
    // kill nothing.
    ASSERT_EQ(bots.second->Units.Count(), 3);
    // Walks a copy of the list, because a unit whose health reaches zero may leave the crowd's own
    // list during the loop.
    for (const auto unit : std::vector(bots.first->Units.Items())) {
        unit->Health.SetValue(0);
    }
    bots.game.engine.Frames(2);
    EXPECT_FALSE(bots.first->Owner().ActiveSelf());
    EXPECT_EQ(bots.wins, 0) << "a bot crowd is left";

    for (const auto unit : std::vector(bots.second->Units.Items())) {
        unit->Health.SetValue(0);
    }
    bots.game.engine.Frames(2);
    EXPECT_FALSE(bots.second->Owner().ActiveSelf());
    EXPECT_EQ(bots.wins, 1);
}

TEST(Bots, AWinOrALossHaltsEveryBot) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        TwoBotCrowds bots;
        // The bots must be moving beforehand, or the zero directions below would prove nothing.
        EXPECT_NE(bots.second->MovementDirection.Value(), Vec3(0));
        (won ? bots.game.Game().WinConditionReached : bots.game.Game().LoseConditionReached).Execute();
        // No frame runs between the event and this check, so the halt has to happen while the
        // event is being handled.
        EXPECT_EQ(bots.first->MovementDirection.Value(), Vec3(0));
        EXPECT_EQ(bots.second->MovementDirection.Value(), Vec3(0));
        // A bot whose wander is due would draw a new direction if it were still steered.
        bots.first->GetComponent<CBotCrowdInfo>()->directionChangeTime = 0;
        bots.game.engine.Frames(2);
        EXPECT_EQ(bots.first->MovementDirection.Value(), Vec3(0));
    }
}

TEST(Player, TheJoystickRunsThePlayerAtFullSpeedAlongTheGroundUntilAWin) {
    GameplayFixture game;
    game.Load(0);
    const auto player = game.Player();
    const auto input = Tarnwick::Common::Modules::All().Resolve<Tarnwick::Common::Modules::Input::CInput>();
    input->DynamicJoystickInputActive.SetValue(true);
    // However slight the deflection past the dead zone.
    input->CurrentDynamicJoystickInput.SetValue({0.1F, 0.1F});
    game.engine.Frame();
    const Vec3 direction = player->MovementDirection.Value();
    EXPECT_NEAR(glm::length(direction), 1, 1e-4);
    EXPECT_EQ(direction.y, 0);
    game.Game().WinConditionReached.Execute();
    EXPECT_EQ(player->MovementDirection.Value(), Vec3(0));
    // The joystick is still active and deflected, so these frames would set the player moving
    // again if input were still applied.
    game.engine.Frames(2);
    EXPECT_EQ(player->MovementDirection.Value(), Vec3(0)) << "the finger is still down";
}

TEST(Camera, TheFieldOfViewWidensWithThePlayersCountUpToItsLimit) {
    GameplayFixture game;
    game.Load(0);
    const auto player = game.Player();
    const auto camera = game.Get<Vantoru::Pellworth::AppManagers::MCamera>()->MainCamera();
    Resize(player, 6);
    game.engine.Seconds(0.25);
    // A quarter of a second in, the view must be strictly between 60 and 62, so a jump straight to
    // the new value fails.
    EXPECT_GT(camera->FieldOfView(), 60);
    EXPECT_LT(camera->FieldOfView(), 62);
    game.engine.Seconds(0.5);
    EXPECT_NEAR(camera->FieldOfView(), 62, 1e-3);
    Resize(player, 45);
    game.engine.Seconds(1);
    EXPECT_NEAR(camera->FieldOfView(), 70, 1e-3);
}

TEST(Camera, ThePlayersDeathNoLongerReachesAnInputSystemThatIsGone) {
    GameplayFixture game;
    game.Load(0);
    const Handle<Transform> camera = game.Get<Vantoru::Pellworth::AppManagers::MCamera>()->CamT();
    const auto player = game.Player();

    // Destroyed at once and before the death is raised, so that CrowdDied fires with the system
    // already gone.
    DestroyImmediate(Scene::Current().FindComponent<Vantoru::Corvane::Systems::CSInputHandling>());
    game.engine.Frame();
    player->CrowdDied.Execute();

    // In the next test a death leaves the camera without a parent. Here it stays on the player,
    // which shows that the destroyed system did not respond.
    EXPECT_EQ(camera->Parent(), Handle<Transform>(player->GetTransform()));
}

TEST(Camera, StaysWhereItStoodWhenThePlayersCrowdDies) {
    GameplayFixture game;
    game.Load(0);
    const Handle<Transform> camera = game.Get<Vantoru::Pellworth::AppManagers::MCamera>()->CamT();
    const auto player = game.Player();
    // Taken before the deaths, as the camera must end at exactly this world position although it
    // loses its parent.
    const Vec3 place = camera->Position();
    for (const auto unit : std::vector(player->Units.Items())) {
        unit->Health.SetValue(0);
    }
    game.engine.Frames(2);
    EXPECT_FALSE(player->Owner().ActiveSelf());
    ASSERT_TRUE(camera);
    EXPECT_FALSE(camera->Parent());
    // The player's object is inactive by now, so a camera still beneath it would be inactive in
    // the hierarchy too.
    EXPECT_TRUE(camera->Owner().ActiveInHierarchy());
    EXPECT_EQ(camera->Position(), place);
}

TEST(Camera, RidesWithEachLevelsPlayerOutlivesTheLevelAndGoesBackWhenTheRoundFinishes) {
    GameplayFixture game;
    const auto cameras = game.Get<Vantoru::Pellworth::AppManagers::MCamera>();
    const Handle<Transform> camera = cameras->CamT();
    // The parent and position are recorded before the first load, because loading a level moves
    // the camera under the player.
    const Handle<Transform> home = camera->Parent();
    const Vec3 place = camera->Position();
    game.Load(0);
    EXPECT_EQ(camera->Parent(), Handle<Transform>(game.Player()->GetTransform()));
    Resize(game.Player(), 9);
    // Long enough for the widening to begin but not to finish, so the level is replaced while the
    // view is still changing.
    game.engine.Seconds(0.25);
    // A level replaced without the round's end takes the camera along to the new player's crowd.
    game.Load(1);
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->Parent(), Handle<Transform>(game.Player()->GetTransform()));
    game.Game().OnRoundFinished.Execute(false);
    EXPECT_EQ(camera->Parent(), home);
    EXPECT_EQ(camera->Position(), place);
    // Gives a widening left over from the first level time to show itself before the view is
    // checked to be back at 60.
    game.engine.Seconds(1);
    EXPECT_FLOAT_EQ(cameras->MainCamera()->FieldOfView(), 60);
}

} // namespace
