/*
 * Tests whole fights and the parts they are made of: the crowds' set-up and formation, unit aim
 * and death, traps, the round timer and the search for targets. Most tests load a level and steer
 * it by moving crowds, setting health or executing round events, then advance simulated time and
 * compare. Wins and losses are counted through subscriptions that live as long as a
 * CompositeDisposable. The target search needs no game: its tests feed lists of seekers to the
 * plain comparison and to the grid and expect the same answers.
 */
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/components/BonusConfig.h"
#include "gameplay/components/CBotCrowdInfo.h"
#include "gameplay/components/CBulletInfo.h"
#include "gameplay/components/CSpawnPoint.h"
#include "gameplay/components/CTimerInfo.h"
#include "gameplay/components/CTrapInfo.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/systems/CSCrowd.h"
#include "gameplay/systems/CSTimer.h"
#include "gameplay/systems/MBulletsPool.h"
#include "gameplay/systems/TargetSearch.h"
#include "shell/configs/CoreConfig.h"
#include "shell/managers/MCamera.h"
#include "shell/managers/MConfig.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <unordered_set>

using namespace Engine;
using namespace Testing;
using namespace Vantoru::Corvane::Components;
using testing::ElementsAre;
using Vantoru::Corvane::Systems::CSCrowd;
using Vantoru::Corvane::Systems::TargetSearch;
using Vantoru::Pellworth::AppManagers::MConfig;
using Vantoru::Tressel::Components::CTimerInfo;

namespace {

/// Starts the game again with the shipped gameplay tuning changed by `change`.
void Retune(GameplayFixture& game, const std::function<void(nlohmann::ordered_json&)>& change) {
    // The link leads to the running test program, and the shipped content lies in a folder beside
    // it.
    const std::filesystem::path shipped =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/configs/CoreConfig.json";
    nlohmann::ordered_json core = nlohmann::ordered_json::parse(std::ifstream(shipped));
    change(core);
    game.engine.WriteContent("configs/CoreConfig.json", core.dump());
    // The managers come up again on the same content folder and so read the changed file. Call
    // this before loading a level, since the restart begins the game anew.
    game.Restart();
}

TEST(Levels, EveryShippedLevelStartsWithThePlayerFirstDistinctBotsAndNoFightInRange) {
    GameplayFixture game;
    for (int index = 0; index < 15; ++index) {
        SCOPED_TRACE(index);
        game.Load(index);
        const auto crowds = game.Crowds();
        ASSERT_GE(crowds.size(), 2U);
        EXPECT_EQ(crowds.front(), game.Player());
        EXPECT_EQ(crowds.front()->userName, "YOU");
        EXPECT_THAT(game.Get<MConfig>()->Core()->PlayerSetups(), testing::Contains(crowds.front()->crowdColors));
        EXPECT_LE(crowds.size(), 6U);
        std::set<std::string> names;
        std::set<std::uint32_t> colours;
        // Starts at 1 because the player comes first, which was checked above; the rest are the
        // bots.
        for (std::size_t i = 1; i < crowds.size(); ++i) {
            names.insert(crowds[i]->userName);
            // The material's handle slot serves as its identity, so two bots of the same colour
            // would collapse into one entry of the set.
            colours.insert(crowds[i]->crowdColors.unitMaterial.Id().slot);
        }
        // A set drops duplicates, so it is as large as the number of bots only if no two are
        // alike.
        EXPECT_EQ(names.size(), crowds.size() - 1);
        EXPECT_EQ(colours.size(), crowds.size() - 1);
        for (const auto a : crowds) {
            EXPECT_GT(a->Units.Count(), 0);
            for (const auto unit : a->Units) {
                EXPECT_EQ(unit->decoratedMesh->SharedMaterial(), a->crowdColors.unitMaterial);
            }
            for (const auto b : crowds) {
                if (a != b) {
                    // The free space between the edges of two crowds: the distance of their
                    // centres less both radii. The loops visit a pair in both orders, so the gap
                    // is held against the attack radius of either side.
                    const float gap = glm::distance(a->GetTransform().Position(), b->GetTransform().Position()) -
                                      a->recruitCollider->Radius() - b->recruitCollider->Radius();
                    EXPECT_GT(gap, a->attackRadius);
                }
            }
        }
        // Taking the errors inside the loop ties a failure to the level that caused it.
        EXPECT_THAT(game.engine.TakeErrors(), testing::IsEmpty());
    }
}

TEST(Crowds, UnitsStandOnRingsAndTheBodyFollowsTheirCount) {
    GameplayFixture game;
    game.Load(0);
    const auto player = game.Player();
    ASSERT_EQ(player->Units.Count(), 5);
    game.engine.Seconds(1);
    // The radius is 0.2 plus 1 for each ring: five units fill the centre and part of one ring,
    // giving 1.2, and nine need a second ring, giving 2.2.
    EXPECT_FLOAT_EQ(player->recruitCollider->Radius(), 1.2F);
    EXPECT_FLOAT_EQ(player->zOffset, -2);
    EXPECT_NEAR(glm::length(player->Units[0]->GetTransform().LocalPosition()), 0, 1e-4);
    EXPECT_NEAR(player->Units[1]->GetTransform().LocalPosition().z, 1, 1e-4);
    // Brings the crowd from 5 to 9 units: one in the centre, six on the inner ring and two on the
    // outer.
    for (int count = 0; count < 4; ++count) {
        player->Units.Add(Instantiate(player->Units[1]));
    }
    // Time for the units to walk to their new places and for the offset to settle.
    game.engine.Seconds(1);
    EXPECT_FLOAT_EQ(player->recruitCollider->Radius(), 2.2F);
    EXPECT_FLOAT_EQ(player->zOffset, -3);
    // The last of the full inner ring, and the two units of the outer ring, which share it out between them.
    const auto at = [&](int unit) { return player->Units[unit]->GetTransform().LocalPosition(); };
    // Inner places are 60 degrees apart, beginning with unit 1 at (0, 0, 1). Unit 6 stands at 300
    // degrees, whose sine is -0.87 and cosine 0.5. The outer two are 180 degrees apart at a
    // distance of 2.
    EXPECT_NEAR(glm::distance(at(6), Vec3(-std::sqrt(3.0F) / 2, 0, 0.5F)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(at(7), Vec3(0, 0, 2)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(at(8), Vec3(0, 0, -2)), 0, 1e-4);
    EXPECT_EQ(CSCrowd::GetAllCirclesCapacity(3, 6), 43);
}

TEST(Crowds, AFormationUnderWayEndsWithItsSystem) {
    GameplayFixture game;
    game.Load(0);
    const auto player = game.Player();
    game.engine.Seconds(1);
    for (int count = 0; count < 4; ++count) {
        player->Units.Add(Instantiate(player->Units[1]));
    }
    // One frame starts the change of formation and leaves it unfinished.
    game.engine.Frame();
    const float offset = player->zOffset;

    // Removes the system in the middle of the change, so the tween it started must end with it and
    // the offset must stay where it was.
    DestroyImmediate(Scene::Current().FindComponent<CSCrowd>());
    game.engine.Seconds(1);

    EXPECT_FALSE(player->offsetTween.IsActive());
    EXPECT_EQ(player->zOffset, offset);
}

// Covers both ways a unit can die: as a settled member and on joining. In either case it leaves
// the list at once, while its object goes a little later.
TEST(Crowds, AUnitAtNoHealthLeavesDiesAndIsRemoved) {
    // One of the crowd's own, and a new one that dies as it joins, before it has registered and got a death effect.
    for (const bool joining : {false, true}) {
        SCOPED_TRACE(joining);
        GameplayFixture game;
        game.Load(0);
        const auto player = game.Player();
        Handle<CUnitInfo> unit = player->Units[2];
        if (joining) {
            unit = Instantiate(game.Get<MConfig>()->Core()->UnitPref(), player->GetTransform().Position());
            // Set before the unit is added, so the crowd receives a unit that has no health
            // already.
            unit->Health.SetValue(0);
            player->Units.Add(unit);
        } else {
            unit->Health.SetValue(0);
        }
        // No frame has run yet. The joining unit takes the crowd from 5 to 6 and back to 5, while
        // the death of an old member leaves 4.
        EXPECT_EQ(player->Units.Count(), joining ? 5 : 4);
        EXPECT_FALSE(unit->Enabled());
        game.engine.Seconds(0.5);
        // The handle is empty once the death time has passed and the object is destroyed.
        EXPECT_FALSE(unit);
        EXPECT_THAT(game.engine.TakeErrors(), testing::IsEmpty());
    }
}

TEST(Crowds, StopAtTheRimByTheirSizeAndKeepTheirLabelWhileStill) {
    // Before the round the bot's direction is the test's alone.
    for (const bool alone : {true, false}) {
        SCOPED_TRACE(alone);
        GameplayFixture game;
        game.Load(0);
        const auto bot = game.Crowds().back();
        if (alone) {
            // A copy of all units but the first, as the dying ones leave the list that is being
            // read.
            for (const auto unit : std::vector(bot->Units.begin() + 1, bot->Units.end())) {
                unit->Health.SetValue(0);
            }
        }
        game.engine.Seconds(1);
        const float radius = bot->recruitCollider->Radius();
        // A single unit stands in the centre without a ring, so only the base of 0.2 is left.
        EXPECT_FLOAT_EQ(radius, alone ? 0.2F : 1.2F);
        // A shorter direction moves it the slower.
        const float start = bot->GetTransform().Position().x;
        bot->MovementDirection.SetValue({0.5F, 0, 0});
        game.engine.Seconds(1);
        // One second at half the full direction covers half the base speed.
        EXPECT_NEAR(bot->GetTransform().Position().x - start, 0.5F * game.Get<MConfig>()->Core()->BaseSpeed(), 0.05);
        bot->MovementDirection.SetValue({1, 0, 0});
        // Long enough to reach the rim and press against it, so the end position is the limit and
        // not a point on the way.
        game.engine.Seconds(8);
        const float limit = game.Level()->HalfSize() - game.Get<MConfig>()->Core()->WallOffset();
        // The edge of the crowd stops at the limit, not its centre. A lone bot at 0.2 therefore
        // gets 1 further out than a crowd of five at 1.2.
        EXPECT_NEAR(bot->GetTransform().Position().x, limit - radius, 1e-4);

        bot->MovementDirection.SetValue(Vec3(0));
        // Lets the stop take effect before the label's position is recorded.
        game.engine.Frame();
        const Vec2 label = bot->InfoScreenPosition.Value();
        const auto camera = game.Get<Vantoru::Pellworth::AppManagers::MCamera>()->CamT();
        // Moving the camera would shift a label that is worked out anew, so an unchanged position
        // shows that a still crowd keeps its label.
        camera->SetPosition(camera->Position() + Vec3(3, 0, 0));
        game.engine.Frame();
        EXPECT_EQ(bot->InfoScreenPosition.Value(), label);
    }
}

TEST(Crowds, TheBoostShowsForItsTimeAndItsCountRunsOnBelowZero) {
    GameplayFixture game;
    game.Load(0);
    const auto player = game.Player();
    const Handle<SceneObject> effect(player->boostFx->Owner());
    // The effect is expected on at just over 4.9 s and off at 5.1 s. A second later the count is
    // at about 5 - 6.1 = -1.1, so it does not stop at zero.
    player->boostTime = 5;
    game.engine.Frame();
    EXPECT_TRUE(effect->ActiveSelf());
    game.engine.Seconds(4.9);
    EXPECT_TRUE(effect->ActiveSelf());
    game.engine.Seconds(0.2);
    EXPECT_FALSE(effect->ActiveSelf());
    game.engine.Seconds(1);
    EXPECT_LT(player->boostTime, -1);
}

TEST(Crowds, BotsShareANameOrASetupOnceEveryDistinctOneIsTaken) {
    GameplayFixture game;
    // Two equal names and two equal setups leave one distinct choice of each, so a second bot
    // already has to share.
    Retune(game, [](nlohmann::ordered_json& core) {
        core["names"] = {"Wren", "Wren"};
        nlohmann::ordered_json setup = core["botSetups"][0];
        setup["unitMaterial"] = "materials/ArenaTile.json";
        core["botSetups"] = {setup, setup};
    });
    game.Load(0);
    const auto bot = game.Crowds().back();
    for (int copy = 0; copy < 2; ++copy) {
        // Copies the bot under the level, so that the copies register with that level like its own
        // crowds.
        Instantiate(Handle<SceneObject>(bot->Owner()), Handle<Transform>(game.Level()->GetTransform()));
    }
    game.engine.Frame();
    const auto crowds = game.Crowds();
    // The player, the level's own bot and the two copies.
    ASSERT_EQ(crowds.size(), 4U);
    for (std::size_t i = 1; i < crowds.size(); ++i) {
        EXPECT_EQ(crowds[i]->userName, "Wren");
        EXPECT_TRUE(crowds[i]->crowdColors == bot->crowdColors);
    }
}

TEST(Units, AUnitTurnsTowardsItsTargetAndFiresOnlyOnceItFacesItWithinSixteenDegrees) {
    GameplayFixture game;
    game.Load(0);
    game.Disarm();
    const auto player = game.Player();
    const auto bot = game.Crowds().back();
    // One unit against a lone enemy, both standing still.
    for (const auto unit : std::vector(bot->Units.begin() + 1, bot->Units.end())) {
        unit->Health.SetValue(0);
    }
    bot->GetTransform().SetPosition(player->GetTransform().Position() + Vec3(0, 0, 4));
    // Lets the lone enemy and the player's ring settle, so that the direction measured next stays
    // valid.
    game.engine.Seconds(1);
    const auto shooter = player->Units[0];
    const auto enemy = bot->Units[0];
    const Vec3 towards = Math::Normalized(enemy->GetTransform().Position() - shooter->GetTransform().Position());
    // Turns the shooter 20 degrees away from its target, outside the angle at which it may fire.
    shooter->GetTransform().SetRotation(Math::LookRotation(Math::FromEuler({0, 20, 0}) * towards));
    // Gives sight back to this one unit after Disarm, so that no other shot can disturb the count
    // of hits.
    shooter->attackRadius = player->attackRadius;
    const auto offAxis = [&] {
        // Rounding can lift the product slightly above 1, where acos has no value, so it is cut
        // off there.
        return glm::degrees(std::acos(std::min(1.0F, glm::dot(shooter->GetTransform().Forward(), towards))));
    };
    // The widest angle at which a unit fires: a cosine of 0.96 between its aim and its target.
    constexpr float widestDegrees = 16.26F;
    // A frame's attack comes before its turn, so whether it fires goes by the angle that the frame began with.
    std::vector<float> before;
    // Records the angle before each frame and checks after it that the unit has fired exactly if
    // that angle was narrow enough. The limit of 30 frames ends the loop if it never fires.
    while (!shooter->isReloading && before.size() < 30) {
        before.push_back(offAxis());
        game.engine.Frame();
        EXPECT_EQ(shooter->target, enemy);
        EXPECT_EQ(shooter->isReloading, before.back() < widestDegrees) << before.back() << " degrees off";
    }
    // At least one frame without a shot and one with it, so both sides of the limit were seen.
    ASSERT_GE(before.size(), 2U);
    EXPECT_NEAR(before.front(), 20, 1e-3);
    EXPECT_LT(offAxis(), before.front());
    EXPECT_TRUE(shooter->isReloading);
    // The shot passes through the shooter's own ring in front of it and hits the enemy.
    std::vector<int> health;
    for (const auto unit : player->Units) {
        health.push_back(unit->Health.Value());
    }
    const int enemyHealth = enemy->Health.Value();
    // Time for the bullet to cover the distance of 4.
    game.engine.Seconds(0.5);
    for (std::size_t i = 0; i < health.size(); ++i) {
        EXPECT_EQ(player->Units[static_cast<int>(i)]->Health.Value(), health[i]);
    }
    // One bullet takes one point of health, and no second shot has landed by now.
    EXPECT_EQ(enemy->Health.Value(), enemyHealth - 1);
}

TEST(Fight, ThePlayerTakesAnAdditionPointAndItsBudgetRunsDown) {
    GameplayFixture game;
    game.Load(0);
    const auto player = game.Player();
    // The test relies on the first listed point of this level being an addition.
    const auto point = game.Level()->ActivePointsList().front();
    const int before = player->Units.Count();
    // Copies the number out, since the entry itself is about to change. Find gives a pointer that
    // is null for a type without a budget, so the entry has to exist.
    const int budget = *game.Level()->BonusLimitation().Find(BonusType::Addition);
    player->GetTransform().SetPosition(point->GetTransform().Position());
    game.engine.Frames(3);
    EXPECT_FALSE(point->Owner().ActiveSelf());
    // An addition adds its amount once, whatever the size of the crowd.
    EXPECT_EQ(player->Units.Count(), before + point->bonus->modificator);
    EXPECT_EQ(*game.Level()->BonusLimitation().Find(BonusType::Addition), budget - 1);
    EXPECT_EQ(player->addText->Text(), "+" + std::to_string(point->bonus->modificator));
    EXPECT_EQ(point->text->Text(), player->addText->Text());
    // The label above the crowd is shown for about a second and then switched off.
    game.engine.Seconds(1.1);
    EXPECT_FALSE(player->addText->Owner().ActiveSelf());
}

TEST(Fight, DestroyingTheLastBotWinsOnceAndTheSalvoRises) {
    GameplayFixture game;
    game.Load(0);
    int wins = 0;
    int losses = 0;
    CompositeDisposable listening;
    game.Game().WinConditionReached.Subscribe([&] { ++wins; }).AddTo(listening);
    game.Game().LoseConditionReached.Subscribe([&] { ++losses; }).AddTo(listening);
    // Before the round starts the bot stands, and units fight all the same.
    const auto player = game.Player();
    const auto bot = game.Crowds().back();
    // Within reach of each other, so the crowds fight without any steering.
    player->GetTransform().SetPosition(bot->GetTransform().Position() + Vec3(0, 0, -4));
    EXPECT_TRUE(game.engine.RunUntil([&] { return wins > 0; }, 20));
    // Goes on after the win, so that a second announcement or a late loss would be counted.
    game.engine.Seconds(1);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_GT(player->Units.Count(), 0);
    // The beaten crowd leaves the level's list, and only the player's remains.
    EXPECT_EQ(game.Crowds().size(), 1U);
    EXPECT_THAT(game.engine.TakeErrors(), testing::IsEmpty());
}

TEST(Fight, AfterALossNoUnitShootsAndBulletsInFlightPassThroughUnits) {
    GameplayFixture game;
    game.Load(0);
    const auto player = game.Player();
    const auto bot = game.Crowds().back();
    bot->GetTransform().SetPosition(player->GetTransform().Position() + Vec3(0, 0, 5));
    const auto pool = game.Get<Vantoru::Pellworth::MBulletsPool>();
    const auto flying = [&] {
        return std::ranges::count_if(pool->Bullets(), [](const auto& bullet) { return bullet->Owner().ActiveSelf(); });
    };
    // Waits for a real shot, so that a bullet is in the air when the loss is declared.
    ASSERT_TRUE(game.engine.RunUntil([&] { return flying() > 0; }, 3));
    game.Game().LoseConditionReached.Execute();
    // The health of both crowds together, so that a hit on either side shows.
    const auto health = [&] {
        int total = 0;
        for (const auto crowd : {player, bot}) {
            for (const auto unit : crowd->Units) {
                total += unit->Health.Value();
            }
        }
        return total;
    };
    const int before = health();
    const auto fired = flying();
    game.engine.Seconds(2);
    EXPECT_EQ(health(), before);
    // The same number still in flight after two seconds: no unit fired, and no bullet was spent on
    // a hit.
    EXPECT_EQ(flying(), fired);

    // The round's end frees every bullet; the first is taken again, and registering anew it hits again.
    game.Game().OnRoundFinished.Execute(false);
    EXPECT_EQ(flying(), 0);
    const std::size_t made = pool->Bullets().size();
    const auto bullet = pool->GetBullet();
    EXPECT_EQ(bullet, pool->Bullets().front());
    // A free bullet is reused before a new one is made, so the pool has not grown.
    EXPECT_EQ(pool->Bullets().size(), made);
    bullet->ownerCrowd = player;
    bullet->direction = Axis::Forward;
    // Aims the reused bullet at the bot from 3 in front of it, at the height used for a unit's
    // body.
    bullet->GetTransform().SetPosition(bot->GetTransform().Position() + Vec3(0, 0.8F, -3));
    EXPECT_TRUE(game.engine.RunUntil([&] { return !bullet->Owner().ActiveSelf(); }, 3));
    // A bullet that passed through units after the loss does harm again in its new life.
    EXPECT_EQ(health(), before - 1);
}

// Records which units enter the moving part's trigger and compares them with those that died. The
// two groups must be the same, and neither empty nor the whole crowd.
TEST(Fight, ATrapKillsTheUnitsItTouchesAndNoOthers) {
    GameplayFixture game;
    game.Load(2);
    const auto trap = Scene::Current().FindComponent<CTrapInfo>();
    ASSERT_TRUE(trap);
    const auto player = game.Player();
    // Healthier than any number of bullets in the time, so that only the trap can kill them.
    const std::vector<Handle<CUnitInfo>> units(player->Units.begin(), player->Units.end());
    for (const auto unit : units) {
        unit->Health.SetValue(1000);
    }
    std::unordered_set<Handle<CUnitInfo>> touched;
    // Subscribed before the crowd is moved, so that the first contact is not missed.
    const Disposable watching =
        Physics::TriggerEntered(trap->movingPart->Owner()).Subscribe([&](const Handle<Collider>& other) {
            // The other collider may be gone or may belong to something that is not a unit;
            // neither is counted.
            if (const auto unit = other ? other->GetComponent<CUnitInfo>() : Handle<CUnitInfo>()) {
                touched.insert(unit);
            }
        });
    // With its centre just beyond the blade's tip, so that the blade sweeps through its inner side only.
    player->GetTransform().SetPosition(trap->GetTransform().Position() + Vec3(4.2F, 0, 0));
    game.engine.Seconds(2);
    // Ends the watch before the count, so the set no longer changes.
    watching.Dispose();
    int dead = 0;
    for (const auto unit : units) {
        // A unit counts as dead if its object is already destroyed or if it is on its way out with
        // no health.
        const bool isDead = !unit || unit->Health.Value() <= 0;
        EXPECT_EQ(isDead, touched.contains(unit));
        dead += isDead ? 1 : 0;
    }
    EXPECT_GT(dead, 0);
    EXPECT_LT(dead, static_cast<int>(units.size())) << "the trap reaches only part of the crowd";
}

TEST(Traps, ASpinnerTurnsOnWithoutAJumpAndASweepersSpinStartsAgainEachSecondWhileItSweepsThereAndBack) {
    struct Case {
        const char* trap;
        /// The moving part's Euler angles after two and a half spins of a second each.
        Vec3 angles;
        /// How far along its way to the end point, for a part that sweeps.
        std::optional<float> along;
    };
    // At 90 degrees a second the spinner turns 2.5 * 90 = 225 degrees without a break. The
    // sweeper's spin begins again each second, so after 2.5 s it is half a second in, at 45
    // degrees the other way round.
    for (const Case& test : {Case{"Spinner", {0, 225, 0}, std::nullopt}, Case{"Sweeper", {0, 0, -45}, 0.75F}}) {
        SCOPED_TRACE(test.trap);
        GameplayFixture game;
        const auto trap = game.engine
                              .Spawn(fmt::format(R"({{"template": "templates/traps/{}.json",
                                  "components": {{"CTrapInfo": {{"rotateSpeed": 90}}}}}})",
                                                 test.trap))
                              ->GetComponent<CTrapInfo>();
        game.engine.Frame();
        const Transform& part = trap->movingPart->GetTransform();
        // Taken after the first frame, so that the angles and the way are measured from the moving
        // part's own start.
        const Quat start = part.Rotation();
        const float from = part.Position().x;
        game.engine.Seconds(2.5);
        EXPECT_LT(Math::Angle(part.Rotation(), start * Math::FromEuler(test.angles)), 3);
        if (test.along) {
            // Two seconds each way: out in the first two, and a quarter of the way back since.
            const float to = trap->endPoint->Position().x;
            // The part of the way covered: 0 at the start and 1 at the end point. After 2 s out
            // and 0.5 of 2 s back that is 1 - 0.25 = 0.75.
            EXPECT_NEAR((part.Position().x - from) / (to - from), *test.along, 0.02);
        }
    }
}

/// A level whose bot neither sees nor wanders, so that only the timer ends the round.
class TimedRound {
public:
    TimedRound() {
        game.Load(0);
        game.Game().WinConditionReached.Subscribe([this] { ++wins; }).AddTo(_listening);
        game.Game().LoseConditionReached.Subscribe([this] { ++losses; }).AddTo(_listening);
        // The level has the player first, so the last crowd is a bot.
        const auto bot = game.Crowds().back()->GetComponent<CBotCrowdInfo>();
        bot->viewRadius = 0;
        // Longer than any round here lasts, so the bot does not pick a new direction.
        bot->directionChangeTime = 1000;
    }

    GameplayFixture game;
    int wins = 0;
    int losses = 0;

private:
    // Declared last and so destroyed first, while the counters that its callbacks write to still
    // exist.
    CompositeDisposable _listening;
};

// Follows the clock through a round of 60 seconds. The countdown is hidden at about 56 s, shows 3
// at 57 s and 0 at 60.5 s, and by 61.5 s the round is decided and the countdown hidden again.
TEST(Fight, TheTimerDecidesForTheLargestCrowdAfterTheRoundTime) {
    TimedRound round;
    const auto display =
        round.game.engine.Spawn(R"({"template": "gui/parts/RoundTimer.json"})")->GetComponent<CTimerInfo>();
    // Minutes, tens of seconds and seconds, which the display keeps in three separate texts.
    const auto shown = [&] {
        return std::vector{display->minutsText->GetText(), display->digitsText->GetText(), display->seconds->GetText()};
    };
    // Gives a word of its own for a hidden countdown, so one comparison covers both its visibility
    // and its text.
    const auto countdown = [&] {
        return display->countDown->Owner().ActiveSelf() ? display->countDown->GetText() : "hidden";
    };
    round.game.engine.Frame();
    // The player's five units outnumber the bot's three.
    round.game.Game().OnRoundStarted.Execute();
    EXPECT_THAT(shown(), ElementsAre("1", "0", "0"));
    EXPECT_EQ(countdown(), "hidden");
    round.game.engine.Seconds(1.05);
    EXPECT_THAT(shown(), ElementsAre("0", "5", "9"));
    round.game.engine.Seconds(55);
    EXPECT_EQ(countdown(), "hidden");
    round.game.engine.Seconds(1);
    EXPECT_EQ(countdown(), "3");
    round.game.engine.Seconds(3.45);
    EXPECT_EQ(countdown(), "0");
    // The clock shows zero, yet the result is still to come.
    EXPECT_EQ(round.wins + round.losses, 0);
    round.game.engine.Seconds(1);
    EXPECT_EQ(round.wins, 1);
    EXPECT_EQ(round.losses, 0);
    EXPECT_THAT(shown(), ElementsAre("0", "0", "0"));
    EXPECT_EQ(countdown(), "hidden");
}

TEST(Fight, AWinOrALossStopsTheTimerWhereItStood) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        TimedRound round;
        const auto timer = Scene::Current().FindComponent<Vantoru::Tressel::Systems::CSTimer>();
        round.game.Game().OnRoundStarted.Execute();
        // Forty seconds gone leave 20 on the clock; the extra 0.05 keeps the reading clear of the
        // moment when the second changes.
        round.game.engine.Seconds(40.05);
        ASSERT_EQ(timer->Time.Value(), 20);
        (won ? round.game.Game().WinConditionReached : round.game.Game().LoseConditionReached).Execute();
        // More than the 20 seconds left, so a timer still running would reach zero and announce a
        // second result.
        round.game.engine.Seconds(30);
        EXPECT_EQ(timer->Time.Value(), 20);
        // Only the event that the test executed itself.
        EXPECT_EQ(round.wins + round.losses, 1);
    }
}

// Evens out the two crowds and lets the time run out. With equal counts the order of the level's
// list decides; with an empty list the round is lost.
TEST(Fight, WhenTheTimeRunsOutATieGoesToTheCrowdThatRegisteredFirstAndNoCrowdLeftIsALoss) {
    enum class Field { PlayerFirst, BotFirst, Empty };
    struct Case {
        const char* name;
        Field field;
        bool won;
    };
    for (const Case& test : {Case{"equal, the player registered first", Field::PlayerFirst, true},
                             Case{"equal, the bot registered first", Field::BotFirst, false},
                             Case{"no crowd left", Field::Empty, false}}) {
        SCOPED_TRACE(test.name);
        TimedRound round;
        const auto player = round.game.Player();
        const auto bot = round.game.Crowds().back();
        // Copies the bot's first unit until both crowds are equally large, here from 3 to 5.
        while (bot->Units.Count() < player->Units.Count()) {
            bot->Units.Add(Instantiate(bot->Units[0]));
        }
        // A reference to the level's own list, so the changes below reach the game.
        auto& crowds = round.game.Level()->CrowdsList();
        if (test.field == Field::BotFirst) {
            // Taking the player out and adding it again moves it behind the bot, as if it had
            // registered later.
            crowds.Remove(player);
            crowds.Add(player);
        } else if (test.field == Field::Empty) {
            crowds.Clear();
        }
        round.game.Game().OnRoundStarted.Execute();
        // Past the moment at which the timer announces its decision.
        round.game.engine.Seconds(61.5);
        if (test.field != Field::Empty) {
            // Makes sure that the tie lasted to the end and no unit was lost on the way.
            EXPECT_EQ(bot->Units.Count(), player->Units.Count());
        }
        EXPECT_EQ(round.wins, test.won ? 1 : 0);
        EXPECT_EQ(round.losses, test.won ? 0 : 1);
    }
}

// Uses the comparison of all pairs as the reference for the grid, on 600 seekers from a fixed
// seed, so a failure can be repeated.
TEST(TargetSearch, TheGridFindsWhatComparingAllPairsFinds) {
    // Crowds mixed all over the field, and crowds standing apart, whose cells mostly hold a single crowd.
    for (const bool apart : {false, true}) {
        RandomSource numbers(3);
        std::vector<TargetSearch::Seeker> seekers;
        for (int i = 0; i < 600; ++i) {
            const int crowd = apart ? i % 6 : static_cast<int>(numbers.Range(0, 6));
            // Six centres from -20 to 20 in steps of 8. With a spread of 4 to either side,
            // neighbouring crowds meet at their edges without mixing.
            const float centre = apart ? static_cast<float>(crowd * 8 - 20) : 0;
            const float spread = apart ? 4 : 20;
            // Coarse positions make many equal distances.
            seekers.push_back({.position = {std::round(centre + numbers.Range(-spread, spread)), 0,
                                            std::round(numbers.Range(-spread, spread))},
                               .crowd = static_cast<std::uint32_t>(crowd),
                               .attackRadius = i % 7 == 0 ? 9.0F : 4.0F,
                               .alive = i % 11 != 0});
        }
        // The same filler in both lists: dead seekers are not written to and keep it, so they
        // compare equal as well.
        std::vector<int> plain(seekers.size(), -2);
        std::vector<int> grid(seekers.size(), -2);
        TargetSearch::FindPlain(seekers, plain);
        TargetSearch search;
        search.Find(seekers, grid);
        EXPECT_EQ(grid, plain) << (apart ? "apart" : "mixed");
    }
}

// Runs small hand-made cases through both searches, so that a rule broken in the same way by both
// would still be found.
TEST(TargetSearch, TakesTheNearestLivingEnemyStrictlyWithinRangeAndTheEarlierOfTwoAsNear) {
    using Seeker = TargetSearch::Seeker;
    // The first seeker searches; the others only stand there, with no range of their own.
    const auto enemy = [](Vec3 at, bool alive = true) { return Seeker{.position = at, .crowd = 1, .alive = alive}; };
    // With a radius of 5, an enemy at (3, 0, 4) is exactly 5 away and out of range, while one at
    // 4.99 is in.
    const Seeker searching{.position = {0, 0, 0}, .crowd = 0, .attackRadius = 5, .alive = true};
    struct Case {
        const char* name;
        std::vector<Seeker> others;
        // An index into the full list, where the searcher is 0 and the others therefore begin at
        // 1.
        int target;
    };
    const std::vector<Case> cases{
        {"an enemy exactly at the radius is out of range", {enemy({3, 0, 4}), enemy({-5, 0, 0})}, TargetSearch::None},
        {"one just inside it is in", {enemy({3, 0, 4}), enemy({0, 0, -4.99F})}, 2},
        {"one of its own crowd is never a target",
         {Seeker{.position = {1, 0, 0}, .crowd = 0, .alive = true}, enemy({0, 0, 3})},
         2},
        {"a dead enemy is never a target", {enemy({1, 0, 0}, false), enemy({0, 0, 3})}, 2},
        {"the nearest of several wins", {enemy({0, 0, 4}), enemy({-3, 0, 3}), enemy({0, 0, 3})}, 3},
        {"of two as near, the earlier in the list", {enemy({-3, 0, 0}), enemy({3, 0, 0}), enemy({0, 0, 3})}, 1},
        {"the earlier again, in the other order", {enemy({0, 0, 3}), enemy({3, 0, 0}), enemy({-3, 0, 0})}, 1},
    };
    for (const Case& test : cases) {
        std::vector<Seeker> seekers{searching};
        // Keeps the order of the case, on which the choice between two equally near enemies
        // depends.
        seekers.insert(seekers.end(), test.others.begin(), test.others.end());
        std::vector<int> plain(seekers.size(), -2);
        std::vector<int> grid(seekers.size(), -2);
        TargetSearch::FindPlain(seekers, plain);
        TargetSearch().Find(seekers, grid);
        EXPECT_EQ(plain[0], test.target) << test.name << ", comparing all pairs";
        EXPECT_EQ(grid[0], test.target) << test.name << ", through the grid";
    }
}

// The dead seeker's entry must stay as it was, while the living one is written to: its only enemy
// is dead, so it gets None.
TEST(TargetSearch, ADeadSeekerKeepsItsLastTarget) {
    using Seeker = TargetSearch::Seeker;
    const std::vector<Seeker> seekers{{.position = {0, 0, 0}, .crowd = 0, .attackRadius = 5, .alive = false},
                                      {.position = {1, 0, 0}, .crowd = 1, .attackRadius = 5, .alive = true}};
    // The list holds two seekers, so 7 is no possible result, and finding it afterwards means that
    // the entry was left alone.
    std::vector<int> plain{7, 7};
    std::vector<int> grid{7, 7};
    TargetSearch::FindPlain(seekers, plain);
    TargetSearch().Find(seekers, grid);
    EXPECT_THAT(plain, ElementsAre(7, TargetSearch::None));
    EXPECT_THAT(grid, ElementsAre(7, TargetSearch::None));
}

} // namespace
