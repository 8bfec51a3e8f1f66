// Many rounds in one run, on the same level: what lives in the lobby must not grow, nor must the memory. CI plays a
// few rounds; CORVANE_SOAK_ROUNDS=200 plays that many and prints the figures.

#include "gameplay/components/CBulletInfo.h"
#include "robustness/GameProbe.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/WinScreen.h"
#include "shell/managers/MData.h"
#include "shell/managers/MGame.h"

#include <iostream>

using namespace Testing;
using namespace testing;
using namespace Vantoru::Pellworth;

namespace {

class Soak : public RobustGameTest {
protected:
    Soak() { StartUp(); }

    /// What the process held before this game started: other tests run in the same process leave their own.
    std::size_t residentBefore = ResidentBytes();

    /// Steers the crowd about for a while, then loses the round if it has not ended, and goes back to the lobby.
    void PlayARound() {
        Play();
        const Engine::Vec2 centre(540, 700);
        engine.Drag(centre, centre + Engine::Vec2(0, 200), 20);
        engine.Seconds(6);
        engine.MoveTo(centre + Engine::Vec2(-200, 100));
        engine.Seconds(4);
        engine.Release();
        if (Shown<Gui::GameScreen>()) {
            Get<AppManagers::MGame>()->LoseConditionReached.Execute();
        }
        ASSERT_TRUE(engine.RunUntil([] { return Shown<Gui::FailScreen>() || Shown<Gui::WinScreen>(); }, 10));
        engine.Seconds(2);
        Continue();
    }

    /// The bullet pool grows with the fiercest fight so far, and is left out.
    static LiveCounts WithoutBullets() {
        LiveCounts counts = LiveCounts::Now();
        for (const auto bullet : Engine::Scene::Current().FindComponents<Vantoru::Corvane::Components::CBulletInfo>(
                 Engine::Include::Inactive)) {
            counts.objects -=
                bullet->Owner().GetComponentsInChildren<Engine::Transform>(Engine::Include::Inactive).size();
        }
        return counts;
    }
};

constexpr std::size_t MiB = 1024 * 1024;

TEST_F(Soak, RoundsOnTheSameLevelLeaveNothingBehind) {
    const int rounds = LongFormCount("CORVANE_SOAK_ROUNDS", 10);
    const int level = Get<AppManagers::MData>()->Level.Value();
    // The first round fills the caches and pools that the others reuse.
    PlayARound();
    const LiveCounts first = WithoutBullets();
    std::size_t afterTwenty = 0;
    for (int round = 2; round <= rounds && !HasFailure(); ++round) {
        PlayARound();
        ASSERT_EQ(Get<AppManagers::MData>()->Level.Value(), level) << "round " << round << " moved the level on";
        EXPECT_EQ(WithoutBullets(), first) << "after round " << round;
        if (round == 20) {
            afterTwenty = ResidentBytes();
        }
    }
    const std::size_t resident = ResidentBytes();
    std::cout << rounds << " rounds; in the lobby " << LiveCounts::Now() << "; resident " << resident / MiB << " MiB, "
              << residentBefore / MiB << " MiB before the game, " << afterTwenty / MiB << " MiB after round 20\n";
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(resident - std::min(resident, residentBefore), 150 * MiB);
    if (afterTwenty > 0) {
        EXPECT_LE(resident, afterTwenty + afterTwenty / 10);
    }
#endif
}

} // namespace
