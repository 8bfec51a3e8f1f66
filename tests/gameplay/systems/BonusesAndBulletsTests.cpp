/*
 * Plays bonus points, turrets, bullets, the winner's salvo and the alternating scenery in loaded
 * levels. A test usually loads a level, disarms its units, moves a crowd onto a point or into a
 * line of fire, and lets frames pass before it looks at the result. Setting a unit's health to
 * zero or executing one of the game's round events stands in for a whole fight. Taken points,
 * spent bullets and destroyed turrets are recognised by their objects becoming inactive, while a
 * wreck that is gone shows as an empty handle. The order of steps matters, since cool-downs and
 * reloads run on simulated time.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Transform.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/components/BonusConfig.h"
#include "gameplay/components/CBulletInfo.h"
#include "gameplay/components/CDestroyedTower.h"
#include "gameplay/components/CEnvironment.h"
#include "gameplay/components/CSpawnPoint.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/systems/MBulletsPool.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Vantoru::Corvane::Components;
using Vantoru::Pellworth::MBulletsPool;
using Vantoru::Tressel::Components::CDestroyedTower;
using Vantoru::Tressel::Components::CEnvironment;

namespace {

// Adds up the units still in the crowd, so a hit on any of them lowers the total by its damage.
int Health(const Handle<CCrowdInfo>& crowd) {
    int total = 0;
    for (const auto unit : crowd->Units) {
        total += unit->Health.Value();
    }
    return total;
}

// Returns the first listed point whose bonus has this type, skipping points without a bonus. The
// handle is empty if there is none, so callers assert it before use.
Handle<CSpawnPoint> PointOf(const GameplayFixture& game, BonusType type) {
    for (const auto point : game.Level()->ActivePointsList()) {
        if (point->bonus && point->bonus->bonusType == type) {
            return point;
        }
    }
    return {};
}

TEST(Turrets, ATurretJoinsItsTakerAndItsWreckStopsCollidingThenGoesWhileThePointCoolsDownFromTheBlast) {
    GameplayFixture game;
    game.Load(4);
    game.Disarm();
    const auto player = game.Player();
    const auto point = PointOf(game, BonusType::Turrel);
    ASSERT_TRUE(point);
    const auto turret = point->spawnUnit;
    ASSERT_TRUE(turret);
    EXPECT_FALSE(turret->Owner().ActiveSelf());
    // Fixes the timeline checked below, counted from the turret's destruction: colliders are on at
    // 2.9 s and off at 3.1 s, the point is still away at 3.9 s and back at 4.2 s, and the wreck is
    // there at 4.8 s and gone just after 5 s.
    point->coolDown = 4;
    // Standing on a point is what takes it; the frames after the move let the contact be noticed.
    player->GetTransform().SetPosition(point->GetTransform().Position());
    game.engine.Frames(3);
    EXPECT_FALSE(point->Owner().ActiveSelf());
    EXPECT_TRUE(turret->Owner().ActiveInHierarchy());
    EXPECT_EQ(turret->crowd, player);
    EXPECT_EQ(player->addText->Text(), "TURRET!");
    // Off the point again, so that the player does not take it once more when it returns.
    player->GetTransform().SetPosition({0, 0, -10});

    // The cool-down runs from the turret's destruction, not from the pick-up.
    game.engine.Seconds(3);
    // A loose body beside the turret is thrown by the blast, a body of a unit is not.
    const auto loose = game.engine.Spawn(R"({"components": {"RigidBody": {}, "SphereCollider": {"radius": 0.3}}})");
    const auto unitBody =
        game.engine.Spawn(R"({"layer": "Unit", "components": {"RigidBody": {}, "SphereCollider": {"radius": 0.3}}})");
    const Vec3 at = turret->GetTransform().Position();
    loose->GetTransform().SetPosition(at + Vec3(1.5F, 0.5F, 0));
    unitBody->GetTransform().SetPosition(at + Vec3(-1.5F, 0.5F, 0));
    game.engine.Frame();
    // An unusual angle, so that the wreck's matching pose must have been copied from the turret
    // and cannot be a default.
    turret->rotatePart->SetLocalEulerAngles({0, 70, 0});
    // Reaching zero acts at once: the turret is inactive and its wreck exists before another frame
    // has run.
    turret->Health.SetValue(0);
    EXPECT_FALSE(turret->Owner().ActiveSelf());
    const auto wreck = Scene::Current().FindComponent<CDestroyedTower>();
    ASSERT_TRUE(wreck);
    EXPECT_EQ(wreck->GetTransform().Position(), at);
    EXPECT_LT(Math::Angle(wreck->rotatePart->LocalRotation(), turret->rotatePart->LocalRotation()), 1e-3);
    // The blast's push shows in the velocities only once a frame has run. The loose body stands on
    // the +x side, so being thrown away from the turret means a positive x.
    game.engine.Frame();
    EXPECT_GT(loose->GetComponent<RigidBody>()->Velocity().x, 1);
    EXPECT_EQ(unitBody->GetComponent<RigidBody>()->Velocity().x, 0);
    // The same handles are checked before and after the switch-off, so the later loop cannot pass
    // on an empty or different set.
    const auto colliders = wreck->Owner().GetComponentsInChildren<Collider>();
    ASSERT_FALSE(colliders.empty());
    game.engine.Seconds(2.9);
    EXPECT_TRUE(colliders.front()->Enabled());
    game.engine.Seconds(0.2);
    for (const auto collider : colliders) {
        EXPECT_FALSE(collider->Enabled());
    }
    // Includes inactive objects, so that no body of the wreck is left out of the check.
    for (const auto body : wreck->Owner().GetComponentsInChildren<RigidBody>(Include::Inactive)) {
        EXPECT_FALSE(body->DetectsCollisions());
    }
    game.engine.Seconds(0.8);
    EXPECT_FALSE(point->Owner().ActiveSelf());
    game.engine.Seconds(0.3);
    EXPECT_TRUE(point->Owner().ActiveSelf());
    game.engine.Seconds(0.6);
    // The handle turns false once the wreck is destroyed, so it can be tested without another
    // lookup.
    EXPECT_TRUE(wreck);
    game.engine.Seconds(0.2);
    EXPECT_FALSE(wreck);
    EXPECT_THAT(game.engine.TakeErrors(), testing::IsEmpty());
}

TEST(Turrets, AtAWinATurretStopsShootingAndStaysWhereItIs) {
    GameplayFixture game;
    game.Load(4);
    game.Disarm();
    const auto player = game.Player();
    const auto point = PointOf(game, BonusType::Turrel);
    ASSERT_TRUE(point);
    const auto turret = point->spawnUnit;
    player->GetTransform().SetPosition(point->GetTransform().Position());
    game.engine.Frames(3);
    player->GetTransform().SetPosition({0, 0, -10});
    // An enemy that cannot shoot back stands in the turret's range.
    const auto bot = game.Crowds().back();
    bot->GetTransform().SetPosition(turret->GetTransform().Position() + Vec3(0, 0, 4));
    for (const auto unit : bot->Units) {
        // Enough health for the bot to outlast the shots, so that the turret still has a target
        // after the win.
        unit->Health.SetValue(1000);
    }
    // A turret that is reloading has just fired, which proves that the bot is in range before the
    // win is declared.
    ASSERT_TRUE(game.engine.RunUntil([&] { return turret->isReloading; }, 3));
    const Vec3 place = turret->GetTransform().Position();
    game.Game().WinConditionReached.Execute();
    bool firedAgain = false;
    bool reloaded = false;
    for (int frame = 0; frame < 120; ++frame) {
        game.engine.Frame();
        // The reload under way at the win may finish. Only a new reload after that counts as a
        // second shot, so `reloaded` is updated first and `firedAgain` depends on it.
        reloaded |= !turret->isReloading;
        firedAgain |= reloaded && turret->isReloading;
    }
    // Without a finished reload the turret could not have fired anyway, and the next check would
    // prove nothing.
    EXPECT_TRUE(reloaded);
    EXPECT_FALSE(firedAgain);
    EXPECT_TRUE(turret->Owner().ActiveInHierarchy());
    EXPECT_EQ(turret->GetTransform().Position(), place);
}

// Takes a freshly spawned point with a crowd of five. A factor of 3 must give 15, so the copies
// made on the way are not copied in turn, and a boost of 5 over the 2 seconds left must give 5,
// not 7.
TEST(Bonuses, AMultiplierCopiesTheUnitsThereWereAndABoostReplacesTheOneLeft) {
    struct Case {
        const char* point;
        const char* type;
        // A factor for the multiplier points and a number of seconds for the boost.
        int modificator;
        int units;
        /// The point's label; empty for a point without one.
        std::string label;
        // The texts that the crowd announces through BonusPicked; the multiplier points announce
        // nothing there.
        std::vector<std::string> picked;
        float boost;
    };
    // A crowd of five with two seconds of boost left takes each point.
    const std::vector<Case> cases{
        {"Multi", "Multi", 2, 10, "x2", {}, 2},
        {"Multi", "Multi", 3, 15, "x3", {}, 2},
        {"Boost", "ReloadSpeed", 5, 5, "", {"POWER UP!"}, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.type << " " << test.modificator);
        GameplayFixture game;
        game.Load(0);
        game.Disarm();
        const auto player = game.Player();
        ASSERT_EQ(player->Units.Count(), 5);
        // Doubled braces are literal ones to fmt; the single pairs take the template's name, the
        // bonus type and its amount.
        const auto point =
            game.engine
                .Spawn(fmt::format(R"({{"template": "templates/bonuses/{}.json", "position": [-8, 0, -10],
                    "components": {{"CSpawnPoint": {{"bonus": {{"bonusType": "{}", "modificator": {}}}}}}}}})",
                                   test.point, test.type, test.modificator))
                ->GetComponent<CSpawnPoint>();
        game.engine.Frame();
        EXPECT_EQ(point->text ? point->text->Text() : "", test.label);
        std::vector<std::string> picked;
        // Ends the subscription with each case, before the vector that its callback fills goes
        // away.
        CompositeDisposable listening;
        player->BonusPicked.Subscribe([&](const std::string& text) { picked.push_back(text); }).AddTo(listening);
        player->boostTime = 2;
        player->GetTransform().SetPosition(point->GetTransform().Position());
        game.engine.Frames(3);
        EXPECT_FALSE(point->Owner().ActiveSelf());
        EXPECT_EQ(player->Units.Count(), test.units);
        EXPECT_EQ(picked, test.picked);
        // Less the few frames of the countdown since the pick-up.
        EXPECT_NEAR(player->boostTime, test.boost, 0.1);
    }
}

// Takes the same kind of point under three conditions and waits longer than its cool-down. The
// point may return only if its type still has a budget entry and another crowd is left to compete
// for it.
TEST(Bonuses, APointComesBackWhileItsTypeHasABudgetAndAnotherCrowdIsLeftAndATypeWithoutOneIsTakenOnlyOnce) {
    struct Case {
        const char* name;
        bool budgeted;
        bool alone;
    };
    for (const Case& test : {Case{"budgeted", true, false}, Case{"without a budget", false, false},
                             Case{"budgeted, with no other crowd left", true, true}}) {
        SCOPED_TRACE(test.name);
        GameplayFixture game;
        game.Load(0);
        game.Disarm();
        const auto player = game.Player();
        const auto point = PointOf(game, BonusType::Addition);
        ASSERT_TRUE(point);
        point->coolDown = 1;
        if (!test.budgeted) {
            // Removing the entry is what makes the type unbudgeted; an entry that has run down is
            // a different case.
            game.Level()->BonusLimitation().Remove(BonusType::Addition);
        }
        if (test.alone) {
            // Iterates over a copy, because a unit whose health reaches zero leaves the crowd's
            // list during the loop.
            for (const auto unit : std::vector(game.Crowds().back()->Units.Items())) {
                unit->Health.SetValue(0);
            }
        }
        // The player has to be off the point when the cool-down ends, or it would take the point
        // again and hide its return.
        const Vec3 home = player->GetTransform().Position();
        player->GetTransform().SetPosition(point->GetTransform().Position());
        game.engine.Frames(3);
        EXPECT_FALSE(point->Owner().ActiveSelf());
        player->GetTransform().SetPosition(home);
        // Half a second more than the cool-down of 1 second set above.
        game.engine.Seconds(1.5);
        EXPECT_EQ(point->Owner().ActiveSelf(), test.budgeted && !test.alone);
        // Taking a point neither removes an existing entry nor creates one for a type that had
        // none.
        EXPECT_EQ(game.Level()->BonusLimitation().Find(BonusType::Addition) != nullptr, test.budgeted);
    }
}

TEST(Bullets, ABulletPassesThroughItsOwnCrowdAndHitsTheEnemyBehind) {
    GameplayFixture game;
    game.Load(0);
    game.Disarm();
    const auto player = game.Player();
    const auto bot = game.Crowds().back();
    // Puts the bot in the line of flight; the frames that follow let its units arrive before
    // health is read.
    bot->GetTransform().SetPosition({0, 0, -5});
    game.engine.Frames(2);
    const int ours = Health(player);
    const int theirs = Health(bot);
    const auto bullet = game.Get<MBulletsPool>()->GetBullet();
    bullet->ownerCrowd = player;
    bullet->direction = Axis::Forward;
    // Starts 2 behind the first unit and flies forward, so the bullet has to cross its own crowd
    // before it reaches the bot.
    bullet->GetTransform().SetPosition(player->Units[0]->GetTransform().Position() + Vec3(0, 0.8F, -2));
    // A bullet becomes inactive when it is spent, here by its hit.
    EXPECT_TRUE(game.engine.RunUntil([&] { return !bullet->Owner().ActiveSelf(); }, 3));
    EXPECT_EQ(Health(player), ours);
    EXPECT_EQ(Health(bot), theirs - 1);
}

// Times the gap between two shots of one unit, first without a boost and then with one. With a
// boost the expected gap is the unit's reload time divided by 3.
TEST(Bullets, ABoostedUnitReloadsInAThirdOfTheTime) {
    for (const bool boosted : {false, true}) {
        SCOPED_TRACE(boosted);
        GameplayFixture game;
        game.Load(0);
        const auto player = game.Player();
        const auto bot = game.Crowds().back();
        // Neither side may die while the shots are counted.
        for (const auto crowd : {player, bot}) {
            for (const auto unit : crowd->Units) {
                unit->Health.SetValue(1'000'000);
            }
        }
        bot->GetTransform().SetPosition(player->GetTransform().Position() + Vec3(0, 0, 5));
        // Outlasts the loop below, which gives up after 10 seconds.
        player->boostTime = boosted ? 100 : 0;
        const auto unit = player->Units[0];
        std::vector<double> shots;
        double seconds = 0;
        bool reloading = false;
        while (shots.size() < 3 && seconds < 10) {
            game.engine.Frame();
            seconds += Harness::FrameSeconds;
            // Counts a shot when reloading begins: std::exchange stores this frame's state and
            // returns the previous one, so a reload that lasts many frames is counted once.
            if (!std::exchange(reloading, unit->isReloading) && unit->isReloading) {
                shots.push_back(seconds);
            }
        }
        ASSERT_EQ(shots.size(), 3U);
        const double reload = unit->reloadTime / (boosted ? 3.0 : 1.0);
        // Either shot is seen only at the end of a frame, hence the tolerance of two frames.
        EXPECT_NEAR(shots[2] - shots[1], reload, 2 * Harness::FrameSeconds);
    }
}

TEST(Bullets, AReloadThatEndsAfterItsUnitIsGoneDoesNothing) {
    GameplayFixture game;
    game.Load(0);
    const auto player = game.Player();
    game.Crowds().back()->GetTransform().SetPosition(player->GetTransform().Position() + Vec3(0, 0, 5));
    const auto unit = player->Units[0];
    ASSERT_TRUE(game.engine.RunUntil([&] { return unit->isReloading; }, 3));
    // Kills the unit while its reload is pending, so that the reload's end finds no unit.
    unit->Health.SetValue(0);
    // The unit is gone after the death time, before its reload of a second ends.
    game.engine.Seconds(0.5);
    EXPECT_FALSE(unit);
    // Runs past the moment when the reload would have ended; an access to the missing unit would
    // show up among the errors.
    game.engine.Seconds(1);
    EXPECT_THAT(game.engine.TakeErrors(), testing::IsEmpty());
}

TEST(Bullets, ShotsFiredAfterTheRoundFinishedDoNotFlyIntoTheNextLevel) {
    GameplayFixture game;
    game.Load(0);
    const auto pool = game.Get<MBulletsPool>();
    // The round's end comes first, so the bullet taken next misses that clean-up and only the load
    // of the next level can put it away.
    game.Game().OnRoundFinished.Execute(false);
    const auto late = pool->GetBullet();
    late->direction = Axis::Forward;
    game.Load(1);
    // Guards the loop, which would pass without checking anything if the pool were empty.
    ASSERT_FALSE(pool->Bullets().empty());
    for (const auto bullet : pool->Bullets()) {
        EXPECT_FALSE(bullet->Owner().ActiveSelf());
    }
}

TEST(Salvo, TheWinnersSalvoStopsInTheTickOfTheFirstUnitsTwentyFifthShot) {
    GameplayFixture game;
    game.Load(0);
    game.Disarm();
    const auto player = game.Player();
    const int units = player->Units.Count();
    const auto pool = game.Get<MBulletsPool>();
    // Salvo bullets are told from ordinary ones by their direction, straight up with a length of
    // 2.
    const auto rising = [&] {
        return std::ranges::count_if(pool->Bullets(), [](const auto& bullet) {
            return bullet->Owner().ActiveInHierarchy() && bullet->direction == Vec3(0, 2, 0);
        });
    };
    int wins = 0;
    CompositeDisposable listening;
    game.Game().WinConditionReached.Subscribe([&] { ++wins; }).AddTo(listening);
    // A copy of the list, since the dying units leave the crowd's own one.
    const std::vector losing = game.Crowds().back()->Units.Items();
    for (const auto unit : losing) {
        unit->Health.SetValue(0);
    }
    ASSERT_TRUE(game.engine.RunUntil([&] { return wins > 0; }, 5));
    game.engine.Seconds(1);
    EXPECT_GT(rising(), 0);
    // The first unit's 25th shot ends the tick's salvo before the others fire their 25th.
    const int fired = 25 + 24 * (units - 1);
    // With five units the count is 25 + 24 * 4 = 121. Finding the same number again two seconds
    // later shows that the salvo has ended and not merely paused between ticks.
    game.engine.Seconds(3);
    EXPECT_EQ(rising(), fired);
    game.engine.Seconds(2);
    EXPECT_EQ(rising(), fired);
}

TEST(Salvo, OnlyThePlayersCrowdFiresItWithItsWinEffectShownUntilTheRoundsEnd) {
    GameplayFixture game;
    game.Load(0);
    // With ordinary fire off, any active bullet must belong to the salvo, which the check of the
    // owners relies on.
    game.Disarm();
    const auto pool = game.Get<MBulletsPool>();
    const auto rising = [&] {
        return std::ranges::count_if(pool->Bullets(), [](const auto& bullet) {
            return bullet->Owner().ActiveInHierarchy() && bullet->direction == Vec3(0, 2, 0);
        });
    };
    // The bot crowd is still there at this win.
    game.Game().WinConditionReached.Execute();
    game.engine.Seconds(1);
    ASSERT_GT(rising(), 0);
    for (const auto bullet : pool->Bullets()) {
        if (bullet->Owner().ActiveInHierarchy()) {
            EXPECT_EQ(bullet->ownerCrowd, game.Player());
        }
    }
    EXPECT_TRUE(game.Player()->GetComponent<CPlayerInputHandlingInfo>()->winFx->ActiveSelf());
    // Every bullet goes back to the pool at the round's end; a salvo still running would fire new ones.
    game.Game().OnRoundFinished.Execute(true);
    // Long enough for a salvo still under way to show itself, as the same time after the win was
    // enough to see bullets rise.
    game.engine.Seconds(1);
    EXPECT_EQ(rising(), 0);
}

TEST(Environment, EachLevelLoadShowsTheOtherScenery) {
    GameplayFixture game;
    const auto scenery = game.engine.Spawn(R"({"template": "templates/Scenery.json"})");
    const auto environment = scenery->GetComponent<CEnvironment>();
    ASSERT_EQ(environment->environments.size(), 2U);
    // The active flags of both sceneries as a pair, so that a swap can be compared in one step.
    const auto shown = [&] {
        return std::pair{environment->environments[0]->ActiveSelf(), environment->environments[1]->ActiveSelf()};
    };
    game.Load(0);
    const auto first = shown();
    // Which scenery comes first is left open; the test asks only that exactly one shows and that
    // the next load swaps them.
    EXPECT_NE(first.first, first.second);
    game.Load(1);
    EXPECT_EQ(shown(), std::pair(first.second, first.first));
    game.Load(0);
    EXPECT_EQ(shown(), first);

    // An object under an inactive parent is not active in the scene, and each load switches it on again.
    const auto hidden = game.engine.Spawn(R"({"components": {"CEnvironment": {"environments": ["Off/Lamp"]}},
        "children": [{"name": "Off", "active": false, "children": [{"name": "Lamp", "active": false}]}]})");
    game.engine.Frame();
    const Handle<SceneObject> lamp = hidden->GetComponent<CEnvironment>()->environments[0];
    // Two loads, because one alone could not tell switching the lamp on from toggling it.
    for (const int level : {1, 0}) {
        game.Load(level);
        EXPECT_TRUE(lamp->ActiveSelf());
    }
}

} // namespace
