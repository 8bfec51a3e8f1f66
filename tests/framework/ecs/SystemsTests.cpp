/*
 * Exercises the entity systems: which entities a system holds, when they move between systems, and
 * how initialisation, tags and errors behave. The sample systems write a note in their callbacks,
 * and the tests compare the order of those notes. Component changes are gathered until the end of
 * the frame, whereas activation, destruction and switching a system on or off act at once. A
 * system takes no entities and gets no updates until its asynchronous enabling has finished.
 */
#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "framework/RegisterTypes.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/OnComponentSystem.h"
#include "framework/ecs/Systems.h"
#include "support/Harness.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Ombrix::Core;
using namespace Testing;
using namespace testing;

namespace {

class CBody : public EntityComponent<CBody> {
    ENGINE_TYPE(CBody);
};
ENGINE_DESCRIBE(CBody, EntityComponent<CBody>, "Test.CBody") {}

class CFrozen : public EntityComponent<CFrozen> {
    ENGINE_TYPE(CFrozen);
};
ENGINE_DESCRIBE(CFrozen, EntityComponent<CFrozen>, "Test.CFrozen") {}

/// Holds the bodies that are not frozen. One named "Doomed" is switched off as it is taken.
class Moving : public OnComponentSystem<CBody> {
    ENGINE_TYPE(Moving);

    void OnComponentRegistered(Handle<CBody> body) override {
        Probe::Note("moving +" + body->Owner().Name());
        // Bound to the time the entity is held by this system. It runs before the unregistered
        // callback, and also when the system is switched off, where that callback is left out.
        AddToEntityDisposable(body->Entity(), Disposable::Create([] { Probe::Note("disposed"); }));
        // Deactivating the owner inside the callback makes the entity leave while it is still
        // being taken, so the release runs nested within the registration.
        if (body->Owner().Name() == "Doomed") {
            body->Owner().SetActive(false);
        }
    }
    void OnComponentUnregistered(Handle<CBody> body) override { Probe::Note("moving -" + body->Owner().Name()); }
};
ENGINE_DESCRIBE(Moving, OnEntitySystem, "Test.Moving") {
    type.Attribute(Ombrix::Core::RegisterAutomatically{});
    // Adding CFrozen to a body therefore pushes its entity out of this system, and disabling
    // CFrozen lets it back in.
    type.Attribute(OnEntitiesWithoutComponents{TypesOf<CFrozen>()});
    type.Attribute(SystemTags{{"Motion"}});
}

/// Holds the frozen bodies, after two seconds of initialisation.
class Thawing : public OnEntitySystem {
    ENGINE_TYPE(Thawing);

public:
    int updates = 0;

private:
    // Keeps the system uninitialised for two seconds, the window in which the tests look at waits,
    // missing updates and cancellation.
    Task<> OnSystemEnable() override { co_await Wait::Seconds(2); }
    void OnSystemUpdate() override { ++updates; }
    void OnEntityRegistered(Handle<Entity> entity) override { Probe::Note("thawing +" + entity->Owner().Name()); }
    void OnEntityUnregistered(Handle<Entity> entity) override { Probe::Note("thawing -" + entity->Owner().Name()); }
};
ENGINE_DESCRIBE(Thawing, OnEntitySystem, "Test.Thawing") {
    type.Attribute(OnEntitiesWithComponents{TypesOf<CBody, CFrozen>()});
    // The required system must be present and enabled. Otherwise an error is reported, as the test
    // of mistakes shows.
    type.Attribute(RequireAnotherSystems{TypesOf<Moving>()});
}

class CMeddling : public EntityComponent<CMeddling> {
    ENGINE_TYPE(CMeddling);

    // The empty body is enough: overriding this method at all is what gets reported.
    void AfterFrame() override {}
};
ENGINE_DESCRIBE(CMeddling, EntityComponent<CMeddling>, "Test.CMeddling") {}

class Meddling : public BaseSystem {
    ENGINE_TYPE(Meddling);

    void EachFrame() override {}
};
ENGINE_DESCRIBE(Meddling, BaseSystem, "Test.Meddling") {}

/// Takes every body, and stumbles over each as it takes it.
class Stumbling : public OnComponentSystem<CBody> {
    ENGINE_TYPE(Stumbling);

    // Throws after the entity has been matched, so the test can tell whether the system still
    // keeps an entity whose callback failed.
    void OnComponentRegistered(Handle<CBody> body) override {
        throw std::runtime_error("stumbled over " + body->Owner().Name());
    }
};
ENGINE_DESCRIBE(Stumbling, OnEntitySystem, "Test.Stumbling") {}

/// The same over whole entities, where no component system's own guard stands between the error and the taking.
class StumblingOnEntities : public OnEntitySystem {
    ENGINE_TYPE(StumblingOnEntities);

    void OnEntityRegistered(Handle<Entity> entity) override {
        throw std::runtime_error("stumbled over " + entity->Owner().Name());
    }
};
ENGINE_DESCRIBE(StumblingOnEntities, OnEntitySystem, "Test.StumblingOnEntities") {
    type.Attribute(OnEntitiesWithComponents{TypesOf<CBody>()});
}

struct Ecs : Test {
    // Moving carries the attribute for automatic registration, so listing it here makes it appear
    // in the scene without an explicit Add. Thawing has no such attribute and is added by the
    // tests that need it.
    static void RegisterTypes(TypeRegistry& types) {
        Tarnwick::Common::RegisterTypes(types);
        types.Add<Moving, Thawing>();
    }

    // Pending component changes are applied by the frame, so the notes returned include their
    // effects. Taking the notes also empties the list, which some tests use just to drop the setup
    // notes.
    std::vector<std::string> NotesOfNextFrame() {
        engine.Frame();
        return Probe::TakeNotes();
    }

    Harness engine{{.registerTypes = RegisterTypes}};
    // Must be declared after the harness: members are initialised in order, and the search needs
    // the scene that the harness sets up.
    Handle<Moving> moving = Scene::Current().FindComponent<Moving>();
};

TEST_F(Ecs, AnEntityMovesBetweenSystemsAtTheEndOfTheFrameThatChangedIt) {
    engine.Add<Thawing>();
    // Waits out the initialisation of Thawing, so that it can take entities from here on.
    engine.Seconds(2);
    const auto body = engine.Add<CBody>("A");
    EXPECT_THAT(NotesOfNextFrame(), ElementsAre("moving +A"));

    body->Entity()->AddEComponent<CFrozen>();
    // Nothing has happened yet, because the new component takes effect at the end of the frame.
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());
    EXPECT_THAT(NotesOfNextFrame(), ElementsAre("disposed", "moving -A", "thawing +A"));
    EXPECT_THAT(CFrozen::GetAllEntities(), ElementsAre(body->Entity()));

    body->Entity()->DisableComponent<CFrozen>();
    EXPECT_THAT(NotesOfNextFrame(), ElementsAre("moving +A", "thawing -A"));

    // Off and on again within one frame cancel out, so neither system sees a change.
    body->Disable();
    body->Enable();
    body->Owner().AddComponent<CMeddling>();
    // Clears the report about the prohibited method of CMeddling, which is not what this test is
    // about.
    engine.TakeErrors();
    EXPECT_THAT(NotesOfNextFrame(), IsEmpty());
    // CFrozen was disabled above, and the component with the prohibited method is not listed
    // either.
    EXPECT_THAT(body->Entity()->EnabledComponents(), ElementsAre(&TypeOf<CBody>()));
}

TEST_F(Ecs, ActivationAndDestructionTakeEffectAtOnce) {
    const auto body = engine.Add<CBody>("A");
    NotesOfNextFrame();

    body->Owner().SetActive(false);
    body->Owner().SetActive(true);
    DestroyImmediate(body->Owner());

    // No frame runs between the three changes and this check. Switching off gives the first two
    // notes, switching on the third, and destruction the last two.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("disposed", "moving -A", "moving +A", "disposed", "moving -A"));
    EXPECT_THAT(moving->AffectedComponents(), IsEmpty());
}

TEST_F(Ecs, AnEntityDeactivatedWhileItIsTakenIsNotKept) {
    // Covers both ways in. The first round takes the body at the end of a frame; the second adds
    // it while the system is off, so that it is found among the existing entities when the system
    // is enabled.
    for (const bool fromSnapshot : {false, true}) {
        moving->SetEnabled(!fromSnapshot);
        engine.Add<CBody>("Doomed");
        engine.Frame();
        moving->SetEnabled(true);

        EXPECT_THAT(Probe::TakeNotes(), ElementsAre("moving +Doomed", "disposed", "moving -Doomed"));
        EXPECT_THAT(moving->AffectedEntities(), IsEmpty());
        EXPECT_THAT(moving->AffectedComponents(), IsEmpty());
    }
}

TEST_F(Ecs, SwitchingASystemOffIsSilentAndOnTakesEverythingAgain) {
    engine.Add<CBody>("A");
    engine.Add<CBody>("B");
    NotesOfNextFrame();

    Systems::DisableSystemsWithTag("Motion");
    // Only the per-entity disposables run. The unregistered callback stays silent, so cleanup that
    // must also happen on switching off belongs in a disposable.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("disposed", "disposed"));
    Systems::EnableAllRegisteredSystems();
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("moving +A", "moving +B"));
}

TEST_F(Ecs, ASystemDoesNothingUntilItIsInitialised) {
    const auto thawing = engine.Add<Thawing>();
    // Both components are there before a frame ends, so Moving does not take the body even
    // briefly.
    engine.Add<CBody>("A")->Owner().AddComponent<CFrozen>();
    const Task<> all = Systems::AllSystemsInitialization();
    // Moving is the one system with this tag and is ready already, so the pending Thawing does not
    // hold this wait up.
    EXPECT_TRUE(Systems::SystemsWithTagInitialization("Motion").IsDone());

    engine.Seconds(1.9);
    EXPECT_FALSE(all.IsDone());
    EXPECT_EQ(thawing->updates, 0);
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());

    // Brings the total to 2.1 seconds, past the wait of two. The entity that was present all along
    // is now taken.
    engine.Seconds(0.2);
    EXPECT_TRUE(all.IsDone());
    EXPECT_GT(thawing->updates, 0);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("thawing +A"));
}

TEST_F(Ecs, AnErrorWhileTakingAnEntityIsReportedAndTheSystemHoldsItAndInitialises) {
    // Four rounds: a component system and an entity system, each meeting the body either while it
    // initialises or after the wait has been created.
    for (const bool ofComponents : {true, false}) {
        for (const bool presentAtInitialisation : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", ofComponents ? "component system" : "entity system",
                                     presentAtInitialisation ? "present at the initialisation" : "announced later"));
            Handle<CBody> body;
            if (presentAtInitialisation) {
                body = engine.Add<CBody>("A");
                engine.Frame();
            }
            const Handle<OnEntitySystem> stumbling = ofComponents
                                                         ? Handle<OnEntitySystem>(engine.Add<Stumbling>())
                                                         : Handle<OnEntitySystem>(engine.Add<StumblingOnEntities>());
            // Requested after the stumbling system was added, so that system's initialisation is
            // part of what must complete despite the error.
            const Task<> all = Systems::AllSystemsInitialization();
            if (!presentAtInitialisation) {
                body = engine.Add<CBody>("A");
            }
            engine.Frame();

            EXPECT_TRUE(stumbling->Initialized().Value());
            EXPECT_TRUE(all.IsDone());
            // Exactly one report for each round: the error is neither swallowed nor repeated.
            EXPECT_THAT(engine.TakeErrors(), ElementsAre(StartsWith("Unhandled error: stumbled over A")));
            EXPECT_THAT(stumbling->AffectedEntities(), ElementsAre(body->Entity()));
            if (ofComponents) {
                EXPECT_THAT(stumbling.As<Stumbling>()->AffectedComponents(), ElementsAre(body));
            }

            // An entity whose callback threw must still be released like the others, leaving no
            // stale entry in either list.
            body->Disable();
            engine.Frame();
            EXPECT_THAT(stumbling->AffectedEntities(), IsEmpty());
            if (ofComponents) {
                EXPECT_THAT(stumbling.As<Stumbling>()->AffectedComponents(), IsEmpty());
            }
            // The scene is shared by the four rounds, so a leftover system or body would add
            // errors and entities to the next one.
            DestroyImmediate(stumbling->Owner());
            DestroyImmediate(body->Owner());
        }
    }
}

TEST_F(Ecs, TheLoadHookAddsNoSecondSystemOfAType) {
    // Drops the lines from startup, when Moving was registered for the first time.
    engine.TakeLog();
    BaseSystem::RegisterAutomatically();

    EXPECT_THAT(engine.TakeLog(), ElementsAre("System Test.Moving is already registered."));
    EXPECT_THAT(moving->Owner().GetComponents<Moving>(), ElementsAre(moving));
}

TEST(SystemsContainer, WithNoSystemTheWaitsEndAfterATickWithoutALine) {
    Harness engine;
    const Task<> all = Systems::AllSystemsInitialization();
    const Task<> tagged = Systems::SystemsWithTagInitialization("Motion");
    Systems::EnableSystemsWithTag("Motion");

    // Even with nothing to wait for, the task does not complete within the call; it takes one
    // tick.
    EXPECT_FALSE(all.IsDone());
    engine.Frame();
    EXPECT_TRUE(all.IsDone());
    EXPECT_TRUE(tagged.IsDone());
    EXPECT_THAT(engine.TakeLog(), IsEmpty());
}

TEST_F(Ecs, DisablingCancelsAPendingInitialisation) {
    const auto thawing = engine.Add<Thawing>();
    // Happens while the two-second wait is still running. The three seconds that follow would have
    // been enough to finish it.
    thawing->SetEnabled(false);
    engine.Seconds(3);

    EXPECT_FALSE(thawing->Initialized().Value());
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("cancelled")));
}

TEST_F(Ecs, MistakesAreReported) {
    // Asked for before a Thawing exists, which gives the first error in the list.
    Systems::SystemInitialization<Thawing>();
    engine.Frame();
    // Two Moving systems exist in the end, one switched off and one refused by the catalog, and
    // neither satisfies the requirement of Thawing. That error comes last although Thawing was
    // added before the others.
    moving->SetEnabled(false);
    engine.Add<Thawing>();
    engine.Add<CMeddling>();
    engine.Add<Meddling>();
    engine.Add<Moving>("Second");
    engine.Frame();

    EXPECT_THAT(
        engine.TakeErrors(),
        ElementsAre("System Test.Thawing is not cataloged.",
                    "[EntityComponent]: Prohibited method declared! EntityComponent = Test.CMeddling; methodName = "
                    "AfterFrame",
                    "<b>[Meddling]:</b> Prohibited method declared! System = Test.Meddling; methodName = EachFrame",
                    StartsWith("[SystemsContainer]: Couldn't add system to catalog Test.Moving -> Second!"),
                    "<b>[Thawing]:</b> Missing required system! EntitySystem = Test.Thawing; requiredSystem = "
                    "Test.Moving"));
}

} // namespace
