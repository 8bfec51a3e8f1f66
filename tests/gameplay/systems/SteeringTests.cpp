#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/components/CBotCrowdInfo.h"
#include "gameplay/components/CUnitInfo.h"
#include "shell/managers/MCamera.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Vantoru::Corvane::Components;

namespace {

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
            EXPECT_NEAR(glm::dot(direction, towards), *test.along, 1e-3);
            EXPECT_NEAR(glm::length(direction), 0.5F, 1e-3);
        } else {
            EXPECT_NEAR(glm::dot(direction, towards), 0, 1e-3);
            EXPECT_NEAR(glm::length(direction), bot->sideCoef, 1e-3);
        }
    }
}

TEST(Camera, TheFieldOfViewWidensWithThePlayersCountUpToItsLimit) {
    GameplayFixture game;
    game.Load(0);
    const auto player = game.Player();
    const auto camera = game.Get<Vantoru::Pellworth::AppManagers::MCamera>()->MainCamera();
    Resize(player, 6);
    game.engine.Seconds(0.25);
    EXPECT_GT(camera->FieldOfView(), 60);
    EXPECT_LT(camera->FieldOfView(), 62);
    game.engine.Seconds(0.5);
    EXPECT_NEAR(camera->FieldOfView(), 62, 1e-3);
    Resize(player, 45);
    game.engine.Seconds(1);
    EXPECT_NEAR(camera->FieldOfView(), 70, 1e-3);
}

} // namespace
