/*
 * Drives managers through registration, waiting, time-out, disabling and destruction on a
 * simulated clock. The small manager classes each stand for one way of initialising: slow,
 * dependent on another, aborted, immediate, or with overridden lifecycle callbacks. A manager can
 * be resolved only after its initialisation coroutine has ended without an abort, and the tests
 * step time to just before and just after that moment. Errors and log lines are taken from the
 * harness to check what was reported.
 */
#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "framework/managers/Managers.h"
#include "framework/managers/ManagersContainer.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common::ManagersCore;
using namespace Testing;
using namespace testing;

namespace {

class Slow : public Manager<Slow> {
    ENGINE_TYPE(Slow);

    // These five seconds set the clock for the tests below: Slow is not registered at 4.9 s and is
    // at 5 s.
    Task<> ManagerInitialization() override { co_await Wait::Seconds(5); }
};
ENGINE_DESCRIBE(Slow, Manager<Slow>, "Test.Slow") {}

class Dependent : public Manager<Dependent> {
    ENGINE_TYPE(Dependent);

    // Ends only when Slow has registered, so this manager becomes ready after it whichever was
    // added first.
    Task<> ManagerInitialization() override { co_await Managers::ResolveAsync<Slow>(); }
};
ENGINE_DESCRIBE(Dependent, Manager<Dependent>, "Test.Dependent") {}

class Failing : public Manager<Failing> {
    ENGINE_TYPE(Failing);

    Task<> ManagerInitialization() override {
        // The coroutine still ends normally; it is this call that keeps the manager out of the
        // registry.
        AbortRegistration();
        co_return;
    }
};
ENGINE_DESCRIBE(Failing, Manager<Failing>, "Test.Failing") {}

// Has no initialisation of its own, so it can be resolved straight after it is added, without
// stepping time.
class Plain : public Manager<Plain> {
    ENGINE_TYPE(Plain);

public:
    using Manager::ForceRegistration;
};
ENGINE_DESCRIBE(Plain, Manager<Plain>, "Test.Plain") {}

class Meddling : public Manager<Meddling> {
    ENGINE_TYPE(Meddling);

    void WhenEnabled() override {}
    void EachFrame() override {}
};
ENGINE_DESCRIBE(Meddling, Manager<Meddling>, "Test.Meddling") {}

/// Registers only once both the slow and the plain manager have come.
class Needy : public Manager<Needy> {
    ENGINE_TYPE(Needy);

    Task<> ManagerInitialization() override {
        const Handle<Slow> slow = co_await Managers::ResolveAsync<Slow>();
        const Handle<Plain> plain = co_await Managers::ResolveAsync<Plain>();
        // A wait that timed out gives an empty handle. The check then logs the message, aborts the
        // registration and returns false, so the coroutine has to leave before it claims success.
        if (!AbortUnlessResolved("[Needy] Couldn't initialize without the slow and the plain one", slow, plain)) {
            co_return;
        }
        Log("[Needy] Both came");
    }
};
ENGINE_DESCRIBE(Needy, Manager<Needy>, "Test.Needy") {}

// Writes through the raw pointer when the wait ends, so the caller's handle must outlive the task.
Task<> FetchPlain(Handle<Plain>* into) {
    *into = co_await Managers::ResolveAsync<Plain>();
}

TEST(Managers, BecomeReadyInTheOrderOfWhatTheyAwait) {
    Harness engine;
    // Added before Slow exists, so its wait has to cover the arrival of Slow as well as its
    // initialisation.
    const auto dependent = engine.Add<Dependent>();
    engine.Add<Slow>();
    const Task<> all = Managers::AllManagersRegistration();

    engine.Seconds(4.9);
    EXPECT_FALSE(Managers::Resolve<Dependent>());
    EXPECT_FALSE(all.IsDone());
    engine.Seconds(0.1);
    EXPECT_EQ(Managers::Resolve<Dependent>(), dependent);
    EXPECT_TRUE(all.IsDone());
    engine.Seconds(30);
}

TEST(Managers, AnAbortedManagerHoldsTheWalkForThirtyRealSeconds) {
    Harness engine;
    // Game time stands still from here on, so the walk can time out only by real time.
    Time::SetScale(0);
    engine.Add<Failing>();
    const Task<> all = Managers::AllManagersRegistration();

    engine.Seconds(29.9);
    EXPECT_FALSE(all.IsDone());
    engine.Seconds(0.1);
    EXPECT_TRUE(all.IsDone());
    // The second error is the stack trace, which leads back to the test body that started the
    // walk.
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre("[ManagersContainer]: Awaiting for Test.Failing Manager timed out!",
                            ContainsRegex("^StackTrace: .*ManagersTests.cpp:[0-9]+ in .*TestBody")));
}

TEST(Managers, OneThatWaitedInVainLogsWhyAndAbortsItsRegistration) {
    for (const bool plainComes : {true, false}) {
        Harness engine;
        engine.Add<Slow>();
        if (plainComes) {
            engine.Add<Plain>();
        }
        engine.Add<Needy>();
        engine.TakeLog();
        // Slow comes at 5 s and only then does the wait for Plain begin. Without Plain it gives up
        // 30 s later, at 35 s, so 40 s cover both rounds.
        engine.Seconds(40);

        EXPECT_EQ(static_cast<bool>(Managers::Resolve<Needy>()), plainComes);
        if (plainComes) {
            EXPECT_THAT(engine.TakeLog(), ElementsAre("<b>[Needy]:</b> [Needy] Both came"));
        } else {
            EXPECT_THAT(engine.TakeErrors(),
                        ElementsAre("[ManagersContainer]: Awaiting for Test.Plain Manager timed out!",
                                    StartsWith("StackTrace: "),
                                    "<b>[Needy]:</b> [Needy] Couldn't initialize without the slow and the plain one"));
        }
    }
}

TEST(Managers, TheWalkSurvivesManagersThatComeAndGo) {
    Harness engine;
    engine.Add<Slow>();
    const auto leaving = engine.Add<Failing>();
    const Task<> all = Managers::AllManagersRegistration();

    // A destroyed manager must no longer hold the walk. If it did, the walk would still be waiting
    // for its time-out after the five seconds below, which are just enough for Slow and for
    // Dependent, added while the walk is under way.
    DestroyImmediate(leaving->Owner());
    engine.Add<Dependent>();
    engine.Seconds(5);

    EXPECT_TRUE(all.IsDone());
}

TEST(Managers, DisablingDropsAPendingRegistrationAndEnablingStartsAnew) {
    Harness engine;
    const auto slow = engine.Add<Slow>();
    slow->SetEnabled(false);
    // Six seconds outlast the five of the initialisation, so a registration that had not been
    // dropped would show here.
    engine.Seconds(6);
    EXPECT_FALSE(Managers::Resolve<Slow>());

    slow->SetEnabled(true);
    engine.Seconds(5);
    EXPECT_EQ(Managers::Resolve<Slow>(), slow);
    slow->SetEnabled(false);
    EXPECT_FALSE(Managers::Resolve<Slow>());

    // Enabled again while the dropped initialisation still runs: only the fresh one registers.
    slow->SetEnabled(true);
    // Counted from this enabling, the first initialisation ends at 5 s. The second starts at 2 s
    // and ends at 7 s, so at 6 s nothing may be registered and at 7 s the manager is.
    engine.Seconds(2);
    slow->SetEnabled(false);
    slow->SetEnabled(true);
    engine.Seconds(4);
    EXPECT_FALSE(Managers::Resolve<Slow>()) << "the dropped initialisation has finished";
    engine.Seconds(1);
    EXPECT_EQ(Managers::Resolve<Slow>(), slow);
}

TEST(Managers, TheFirstInstanceStays) {
    // The type has to be registered by name because the second instance is spawned from JSON.
    Harness engine({.registerTypes = [](TypeRegistry& types) { types.Add<Plain>(); }});
    const auto first = engine.Add<Plain>();
    const auto second = engine.Spawn(R"({"components": {"Plain": {}}})")->GetComponent<Plain>();
    // Even a forced registration leaves the first instance in place; the attempts show only in the
    // messages checked below.
    second->ForceRegistration();

    EXPECT_EQ(Managers::Resolve<Plain>(), first);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Couldn't add Test.Plain manager to catalog"),
                                                 HasSubstr("Couldn't register manager Test.Plain -> Plain!")));
    EXPECT_THAT(engine.TakeLog(), ElementsAre("[Manager]: Manager Test.Plain is already registered."));

    // The second one unregisters whatever stands under its type.
    second->SetEnabled(false);
    EXPECT_FALSE(Managers::Resolve<Plain>());
}

TEST(Managers, AWaitStillFindsTheNewestManagerOnceItHasUnregistered) {
    Harness engine;
    const auto plain = engine.Add<Plain>();
    plain->SetEnabled(false);
    Handle<Plain> found;
    const Task<> waiting = FetchPlain(&found);

    // No frame has run, so the wait was answered at once by a disabled manager that Resolve no
    // longer finds.
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_EQ(found, plain);
    EXPECT_FALSE(Managers::Resolve<Plain>());
}

TEST(Managers, ADeclaredLifecycleCallbackIsReportedAndStaysInForce) {
    Harness engine;
    engine.Add<Meddling>();

    // Only WhenEnabled is reported, although EachFrame is overridden too. The override replaces
    // the base's callback, so the manager does not register.
    EXPECT_THAT(
        engine.TakeErrors(),
        ElementsAre("[Manager]: Prohibited method declared! Manager = Test.Meddling; methodName = WhenEnabled"));
    EXPECT_FALSE(Managers::Resolve<Meddling>());
}

TEST(Managers, ComeAndGoWithoutAWordOnceTheRegistryHasGone) {
    Harness engine;
    const auto plain = engine.Add<Plain>();
    // From here on, disabling, enabling, forcing, adding and destroying managers must all cope
    // without a registry and log nothing.
    DestroyImmediate(ManagersContainer::Instance()->Owner());
    engine.TakeLog();

    plain->SetEnabled(false);
    plain->SetEnabled(true);
    plain->ForceRegistration();
    engine.Add<Slow>();
    engine.Seconds(6);
    DestroyImmediate(plain->Owner());
    EXPECT_THAT(engine.TakeLog(), IsEmpty());
}

TEST(Singleton, IsFoundOrCreatedAndAnswersNothingOnceDestroyed) {
    Harness engine;
    const auto placed = engine.Add<ManagersContainer>();
    EXPECT_EQ(ManagersContainer::Instance(), placed);

    DestroyImmediate(placed);
    EXPECT_FALSE(ManagersContainer::Instance());
    EXPECT_THAT(engine.TakeLog(), ElementsAre("[Singleton] Instance 'Tarnwick.Common.ManagersCore.ManagersContainer' "
                                              "already destroyed. Returning null."));

    // The restart clears the memory of the destroyed instance, so the next access creates a new
    // one instead of returning nothing.
    engine.Restart();
    const auto created = ManagersContainer::Instance();
    engine.WriteContent("scenes/Next.json", R"({"objects": []})");
    // The new scene is empty, yet the created instance must still have its owner afterwards.
    Scene::Current().Load("Next");
    EXPECT_EQ(created->Owner().Name(), "ManagersContainer");
}

} // namespace
