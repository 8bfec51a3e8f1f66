/*
 * Checks helpers that work on live scene objects: instantiating under a parent, removing children,
 * clearing materials, and running timers and routines. Timers belong to a behaviour and end with
 * it, while free routines need a manager that has been set up first. Handles double as evidence
 * here, as they turn false once their object is destroyed or their routine has been stopped.
 */
#include "engine/async/Wait.h"
#include "engine/content/Content.h"
#include "engine/core/Lifetime.h"
#include "engine/render/MeshRenderer.h"
#include "framework/extensions/scene/BehaviourTimerExtensions.h"
#include "framework/extensions/scene/SceneObjectExtensions.h"
#include "framework/utils/CoroutineManager.h"
#include "support/Harness.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Vantoru::Utils;
using namespace Testing;
using namespace testing;

namespace {

TEST(SceneObjectExtensions, InstantiateInParentResetsThePoseAndCanKeepTheOffsets) {
    Harness engine;
    const auto parent = engine.Spawn(R"({"name": "Panel", "components": {"RectTransform": {"size": [100, 100]}}})");
    // Inactive, scaled and offset on purpose, so that each value the helper resets starts out
    // different from its default.
    engine.WriteContent("Cell.json", R"({"active": false, "scale": 3,
                                         "components": {"RectTransform": {"size": [10, 20], "position": [5, 5]}}})");
    const auto cell = Content::LoadTemplate("Cell.json");

    const auto reset = SceneObjectExtensions::InstantiateInParent<RectTransform>(cell, parent);
    // The last argument keeps the authored offset of (5, 5). Without it the offset becomes zero.
    const auto kept = SceneObjectExtensions::InstantiateInParent<RectTransform>(cell, parent, true);

    EXPECT_TRUE(reset->Owner().ActiveInHierarchy());
    EXPECT_EQ(reset->LocalScale(), Vec3(1));
    EXPECT_EQ(reset->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(kept->AnchoredPosition(), Vec2(5));
    EXPECT_EQ(SceneObjectExtensions::GetFullHierarchyName(kept), "Panel->Cell");
}

TEST(SceneObjectExtensions, RemovesChildrenLastFirstWithoutSkippingAny) {
    Harness engine;
    const auto parent = engine.Spawn(R"({"children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    const auto last = parent->Find("C");
    std::string asked;

    // The callback decides for each child, and true means remove. Going from last to first keeps
    // the positions of the children not yet visited valid while others leave.
    SceneObjectExtensions::RemoveAllChildren(parent->GetTransform(), [&](SceneObject& child) {
        asked += child.Name();
        return child.Name() != "A";
    });

    EXPECT_EQ(asked, "CBA");
    EXPECT_EQ(parent->GetTransform().ChildCount(), 1);
    // The child count drops at once, but the handle is checked after a frame, when the destruction
    // has been carried out.
    engine.Frame();
    EXPECT_FALSE(last);
}

TEST(SceneObjectExtensions, ClearingMaterialsDestroysOnlyCopies) {
    Harness engine;
    const auto shared = Assets::Create<Material>("Paint");
    const auto renderer = engine.Add<MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    // Asking for the renderer's own material makes a copy of the shared one. That copy is what the
    // clearing has to destroy, while the original asset must survive both calls.
    const auto own = renderer->OwnMaterial();

    SceneObjectExtensions::ClearMaterials(renderer->Owner());
    SceneObjectExtensions::ClearSharedMaterials(renderer->Owner());
    EXPECT_FALSE(own);
    EXPECT_TRUE(shared);

    // A copy set as the shared material is destroyed too: what counts is that it is a copy, not
    // the slot it sits in.
    renderer->SetSharedMaterial(Assets::Copy(shared));
    SceneObjectExtensions::ClearSharedMaterials(renderer->Owner());
    EXPECT_FALSE(renderer->SharedMaterial());
}

TEST(BehaviourTimers, FollowTheirClockAndRepeatUntilStopped) {
    using namespace BehaviourTimerExtensions;
    Harness engine;
    const auto host = engine.Add<Probe>();
    int game = 0, real = 0, everyFrame = 0;
    StartBehaviourTimer(host, 1, [&] { ++game; });
    // The first flag makes the timer repeat, the second makes it follow real time instead of the
    // scaled game clock.
    RoutineHandle repeating = StartBehaviourTimer(host, 1, true, true, [&] { ++real; });
    StartBehaviourTimer(host, 0, true, true, [&] { ++everyFrame; });
    // A delay of zero fires once within the start call itself, before a frame has run.
    EXPECT_EQ(everyFrame, 1);

    Time::SetScale(0);
    engine.Seconds(2);
    // Game time stands still at scale 0, so the first timer waits. The zero-delay timer has its
    // initial call plus one for each of the 120 frames in two seconds.
    EXPECT_THAT((std::array{game, real, everyFrame}), ElementsAre(0, 2, 121));

    Time::SetScale(1);
    // Stopping also clears the handle passed in, which the last check relies on. The first timer
    // does not repeat, so it stays at one call after three seconds of game time.
    StopBehaviourTimer(host, repeating);
    engine.Seconds(3);
    EXPECT_THAT((std::array{game, real}), ElementsAre(1, 2));
    EXPECT_FALSE(repeating);
}

TEST(BehaviourTimers, EndWithTheirBehavioursDisablingOrDestruction) {
    using namespace BehaviourTimerExtensions;
    Harness engine;
    const auto host = engine.Add<Probe>();
    int beforeDisabling = 0, afterDisabling = 0, onInactive = 0;
    StartBehaviourTimer(host, 0.1F, true, [&] { ++beforeDisabling; });
    // Ends the timer that is already running. Enabling the behaviour again would be no way to get
    // it back, as a new one must be started.
    host->SetEnabled(false);
    // Started on the disabled behaviour, it runs until something else ends it.
    StartBehaviourTimer(host, 0.1F, true, [&] { ++afterDisabling; });
    engine.Seconds(1);
    EXPECT_EQ(beforeDisabling, 0);
    // Ten calls would fit into the second at most; the low bound allows for delays being rounded
    // up to whole frames.
    EXPECT_GT(afterDisabling, 5);

    const int beforeDestruction = afterDisabling;
    DestroyImmediate(host->Owner());
    engine.Seconds(1);
    EXPECT_EQ(afterDisabling, beforeDestruction);

    const auto asleep = engine.Add<Probe>();
    asleep->Owner().SetActive(false);
    // An inactive object is treated differently from a disabled behaviour: the start is refused
    // with an error and an empty handle. Even the immediate call of a zero delay is left out.
    EXPECT_FALSE(StartBehaviourTimer(asleep, 0, true, true, [&] { ++onInactive; }));
    EXPECT_EQ(onInactive, 0);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("cannot start a routine")));
}

Routine Endless() {
    for (;;) {
        // Gives control back on each turn; without it the loop would block the engine. The routine
        // does not end by itself, so the test can tell that Stop ended it.
        co_await Wait::NextFrame();
    }
}

TEST(CoroutineExtention, FailsBeforeItsHostExistsAndWorksAfterwards) {
    Harness engine;
    // Running a routine does not set up the manager on demand; Init has to come first.
    EXPECT_THROW(CoroutineExtention::Run(Endless()), InvalidOperationError);

    CoroutineManager::Init();
    const RoutineHandle routine = CoroutineExtention::Run(Endless());
    engine.Frames(3);
    EXPECT_TRUE(routine.IsRunning());
    CoroutineExtention::Stop(routine);
    EXPECT_FALSE(routine.IsRunning());
}

} // namespace
