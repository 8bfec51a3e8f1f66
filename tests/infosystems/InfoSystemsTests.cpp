/*
 * Checks how info components enter and leave a registry that keeps one list per info type, and how
 * systems hear of it. A system names its info types by position, gets a call for each position
 * that matches, and receives the lists again with its updates. The test systems write these calls
 * as short notes into a shared probe, and the tests compare the notes in order. Taking the notes
 * empties the probe, so each comparison covers what happened since the last taking.
 */
#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "infosystems/RegisterTypes.h"
#include "infosystems/infos/BaseInfo.h"
#include "infosystems/systems/BaseSystem.h"
#include "infosystems/systems/ISystemWithFixedUpdate.h"
#include "infosystems/systems/ISystemWithLateUpdate.h"
#include "infosystems/systems/ISystemWithUpdate.h"
#include "support/Harness.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common::InfoSystems;
using namespace Testing;
using namespace testing;

using SystemImplementation::Infos;

namespace {

class Apple : public BaseInfo<Apple> {
    ENGINE_TYPE(Apple);
};
// The described parent is the core class that Pear shares, not the BaseInfo<Apple> from which the
// class derives in C++.
ENGINE_DESCRIBE(Apple, InfoImplementation::BaseInfoCore<void>, "Test.Apple") {}

/// Registers among the apples.
class GreenApple : public Apple {
    ENGINE_TYPE(GreenApple);
};
ENGINE_DESCRIBE(GreenApple, Apple, "Test.GreenApple") {}

// Overrides two per-frame methods on purpose: an info that declares EachFrame is reported as an
// error. Tests that add pears therefore find errors to take away.
class Pear : public BaseInfo<Pear> {
    ENGINE_TYPE(Pear);

    void EachFrame() override {}
    void AfterFrame() override {}
};
ENGINE_DESCRIBE(Pear, InfoImplementation::BaseInfoCore<void>, "Test.Pear") {}

std::vector<std::string> NamesIn(const InfoList<Apple>& apples) {
    std::vector<std::string> names;
    for (const Apple& apple : apples) {
        names.push_back(apple.Owner().Name());
    }
    return names;
}

/// Notes its registrations by position, and its calls, once its enabling step of `enablingSeconds` is over. An
/// update disables the apple named "Worm" and notes the apples that it walks past, their counts, and whether the lists
/// that it was given are the registry's own.
class Orchard : public BaseSystem<Apple, Pear, Apple>,
                public ISystemWithUpdate,
                public ISystemWithFixedUpdate,
                public ISystemWithLateUpdate {
    ENGINE_TYPE(Orchard);

public:
    // Static, so that a test can set it before the system is created.
    inline static double enablingSeconds = 0;

private:
    Task<> OnSystemEnable() override {
        if (enablingSeconds > 0) {
            co_await Wait::Seconds(enablingSeconds);
        }
    }
    void OnInfo0Registered(Apple& apple) override {
        Probe::Note("0+" + apple.Owner().Name());
        // Takes the apple out in the middle of its own announcement, before position 2 has heard
        // of it.
        if (apple.Owner().Name() == "Shy") {
            apple.Owner().SetActive(false);
        }
    }
    void OnInfo1Registered(Pear& pear) override { Probe::Note("1+" + pear.Owner().Name()); }
    void OnInfo2Registered(Apple& apple) override { Probe::Note("2+" + apple.Owner().Name()); }
    void OnInfo0Removed(Apple& apple) override { Probe::Note("0-" + apple.Owner().Name()); }
    void OnInfo2Removed(Apple& apple) override { Probe::Note("2-" + apple.Owner().Name()); }

    void OnUpdate(float, InfoList<Apple> apples, InfoList<Pear> pears, InfoList<Apple> same) override {
        std::string walked = "update";
        for (Apple& apple : apples) {
            // The removal is announced inside this loop, so its notes come before the update's own
            // note. The walk still names Worm, but the count read after the loop no longer
            // includes it.
            if (apple.Owner().Name() == "Worm") {
                apple.SetEnabled(false);
            }
            walked += " " + apple.Owner().Name();
        }
        // Apple stands at positions 0 and 2, so both parameters must be the same list.
        const bool registryLists =
            same == apples && apples == Info0List() && pears == Info1List() && same == Info2List();
        // "update A 1/2/true" thus means that A was walked past, with one apple and two pears
        // listed and the lists being the registry's.
        Probe::Note(fmt::format("{} {}/{}/{}", walked, apples.Count(), pears.Count(), registryLists));
    }
    void OnFixedUpdate(InfoList<Apple>, InfoList<Pear>, InfoList<Apple>) override { Probe::Note("fixed"); }
    void OnLateUpdate() override { Probe::Note("late"); }
};
ENGINE_DESCRIBE(Orchard, SystemImplementation::BaseSystemCore<>, "Test.Orchard") {}

// Has both update methods but carries the marker for the fixed one alone, so a "gardener update"
// note would mean that a call came without its marker.
class Gardener : public BaseSystem<Pear>, public ISystemWithFixedUpdate {
    ENGINE_TYPE(Gardener);

    void OnUpdate(float, InfoList<Pear>) override { Probe::Note("gardener update"); }
    void OnFixedUpdate(InfoList<Pear>) override { Probe::Note("gardener fixed"); }
};
ENGINE_DESCRIBE(Gardener, SystemImplementation::BaseSystemCore<>, "Test.Gardener") {}

/// Notes the registrations and removals at each of its five positions.
class Crate : public BaseSystem<Pear, Apple, Pear, Apple, Pear> {
    ENGINE_TYPE(Crate);

    // Position 2, '+' and an info named P give "2+P".
    static void Note(std::size_t position, char sign, const SceneObject& info) {
        Probe::Note(fmt::format("{}{}{}", position, sign, info.Name()));
    }

    void OnInfo0Registered(Pear& pear) override { Note(0, '+', pear.Owner()); }
    void OnInfo1Registered(Apple& apple) override { Note(1, '+', apple.Owner()); }
    void OnInfo2Registered(Pear& pear) override { Note(2, '+', pear.Owner()); }
    void OnInfo3Registered(Apple& apple) override { Note(3, '+', apple.Owner()); }
    void OnInfo4Registered(Pear& pear) override { Note(4, '+', pear.Owner()); }
    void OnInfo0Removed(Pear& pear) override { Note(0, '-', pear.Owner()); }
    void OnInfo1Removed(Apple& apple) override { Note(1, '-', apple.Owner()); }
    void OnInfo2Removed(Pear& pear) override { Note(2, '-', pear.Owner()); }
    void OnInfo3Removed(Apple& apple) override { Note(3, '-', apple.Owner()); }
    void OnInfo4Removed(Pear& pear) override { Note(4, '-', pear.Owner()); }
};
ENGINE_DESCRIBE(Crate, SystemImplementation::BaseSystemCore<>, "Test.Crate") {}

struct InfoSystems : Test {
    // The static value outlasts a test, so each test starts by resetting it.
    InfoSystems() { Orchard::enablingSeconds = 0; }

    /// The notes of one frame, without the fixed and late calls.
    std::vector<std::string> Announcements() {
        // Fixed steps need not keep pace with frames, so their notes would upset an exact
        // comparison. Update notes stay in.
        std::vector<std::string> notes = Probe::TakeNotes();
        std::erase_if(notes, [](const std::string& note) { return note == "fixed" || note == "late"; });
        return notes;
    }

    Harness engine{{.registerTypes = RegisterTypes}};
};

TEST_F(InfoSystems, InfosStandInTheListOfTheirDeclaredTypeInOrderOfRegistration) {
    const auto a = engine.Add<Apple>("A");
    engine.Add<GreenApple>("B");
    // The list is a live view: this one object shows the later removal and return of A without
    // being fetched again. An info that is enabled again joins at the end.
    const InfoList<Apple> apples = Apple::GetAllInfos();
    EXPECT_THAT(NamesIn(apples), ElementsAre("A", "B"));

    a->SetEnabled(false);
    EXPECT_THAT(NamesIn(apples), ElementsAre("B"));
    a->SetEnabled(true);
    EXPECT_THAT(NamesIn(apples), ElementsAre("B", "A"));
    EXPECT_EQ(Infos::Instance()->GetInfosOfType<Apple>(), apples);
    EXPECT_EQ(Infos::Instance()->Owner().Name(), "Tarnwick.Common.InfoSystems.SystemImplementation.Infos (Singleton)");

    // A type without infos gets an empty list instead of null, and asking again gives the same
    // list.
    const auto unseen = Infos::Instance()->GetInfosOfType(TypeOf<Orchard>());
    EXPECT_EQ(unseen->Count(), 0);
    EXPECT_EQ(Infos::Instance()->GetInfosOfType(TypeOf<Orchard>()), unseen);
}

// The registry placed in the scene is the one that Instance() finds. Once it is destroyed, no new
// one is made: Instance() is null and logs so, an info can still be enabled, and the apples count
// as 0.
TEST_F(InfoSystems, AnAuthoredRegistryLogsWhenAskedAndAnswersNothingOnceDestroyed) {
    engine.Spawn(R"({"components": {"Infos": {"_logDebug": true}}})");
    const auto pear = engine.Add<Pear>("P");
    pear->SetEnabled(false);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("[BaseInfo]: Prohibited method declared! BaseInfo = Test.Pear; "
                                                 "methodName = EachFrame"));
    EXPECT_THAT(engine.TakeLog(),
                ElementsAre("[Infos]:\tAdded info of type #Test.Pear#", "[Infos]:\tRemoved info of type #Test.Pear#"));

    DestroyImmediate(Infos::Instance()->Owner());
    EXPECT_FALSE(Infos::Instance());
    EXPECT_THAT(engine.TakeLog(), ElementsAre("[Singleton] Instance 'Tarnwick.Common.InfoSystems.SystemImplementation."
                                              "Infos' already destroyed. Returning null."));
    pear->SetEnabled(true);
    EXPECT_EQ(Apple::GetAllInfos().Count(), 0);
}

// A system that arrives late hears of the waiting infos position by position, so A comes at 0,
// then both pears at 1, then A again at 2. An info that arrives later is announced at each of its
// positions in one go.
TEST_F(InfoSystems, EachPositionOfAnInfoTypeIsAnnouncedInOrder) {
    engine.Add<Apple>("A");
    engine.Add<Pear>("P");
    engine.Add<Pear>("Q");
    engine.TakeErrors();
    engine.Add<Orchard>();
    EXPECT_THAT(Announcements(), ElementsAre("0+A", "1+P", "1+Q", "2+A"));

    const auto b = engine.Add<Apple>("B");
    b->SetEnabled(false);
    EXPECT_THAT(Announcements(), ElementsAre("0+B", "2+B", "0-B", "2-B"));
    // Switched off by its first announcement, it is not announced at the later position after its removal.
    engine.Add<Apple>("Shy");
    // The removal reaches position 2 although the registration did not, so a removal handler
    // cannot count on an earlier registration.
    EXPECT_THAT(Announcements(), ElementsAre("0+Shy", "0-Shy", "2-Shy"));

    engine.Seconds(0.1);
    // B and Shy are off by now, which leaves A as the one apple beside the pears P and Q.
    EXPECT_THAT(Probe::TakeNotes(), AllOf(Contains("fixed"), Contains("update A 1/2/true"), Contains("late")));
}

// Pears sit at positions 0, 2 and 4 and apples at 1 and 3, so the order of the notes shows that
// positions are served in sequence and not grouped by type.
TEST_F(InfoSystems, AFiveTypeSystemHearsOfEveryPositionInOrder) {
    engine.Add<Pear>("P");
    engine.Add<Apple>("A");
    engine.Add<Crate>();
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("0+P", "1+A", "2+P", "3+A", "4+P"));

    const auto q = engine.Add<Pear>("Q");
    q->SetEnabled(false);
    const auto b = engine.Add<Apple>("B");
    b->SetEnabled(false);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("0+Q", "2+Q", "4+Q", "0-Q", "2-Q", "4-Q", "1+B", "3+B", "1-B", "3-B"));
    engine.TakeErrors();
}

TEST_F(InfoSystems, AListStaysSoundWhenAnInfoLeavesDuringTheWalk) {
    engine.Add<Orchard>();
    engine.Add<Apple>("Worm");
    engine.Add<Apple>("A");
    Announcements();

    engine.Frame();
    EXPECT_THAT(Announcements(), ElementsAre("0-Worm", "2-Worm", "update Worm A 1/0/true"));
}

// The enabling step runs from 0 to 3 s. Early and Dropped arrive at 1 s, and Dropped leaves at 2
// s. Up to then nothing is noted, not even fixed or late calls. At 3.05 s Early is announced,
// while Dropped appears neither as added nor as removed.
TEST_F(InfoSystems, RegistrationsWaitForTheEnablingStepAndRemovalsBeforeItAreLost) {
    Orchard::enablingSeconds = 3;
    const auto orchard = engine.Add<Orchard>();
    engine.Seconds(1);
    engine.Add<Apple>("Early");
    const auto dropped = engine.Add<Apple>("Dropped");
    engine.Seconds(1);
    dropped->SetEnabled(false);
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());

    engine.Seconds(1.05);
    const std::vector<std::string> notes = Announcements();
    ASSERT_THAT(notes, SizeIs(Ge(3U)));
    // Further updates may follow within the same wait, so only the first three notes are fixed.
    EXPECT_THAT(std::vector(notes.begin(), notes.begin() + 3),
                ElementsAre("0+Early", "2+Early", "update Early 1/0/true"));

    // Disabled, it hears of no infos but goes on with the relay's calls; enabled again, it waits once more.
    orchard->SetEnabled(false);
    engine.Add<Apple>("Unheard");
    engine.Frame();
    EXPECT_THAT(Announcements(), ElementsAre("update Early Unheard 2/0/true"));
    // Enabling again starts a new 3 s step: silence at 2.9 s, announcements by 3.05 s. Infos still
    // listed are announced afresh, including Early, which the system had already heard of.
    orchard->SetEnabled(true);
    engine.Seconds(2.9);
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());
    engine.Seconds(0.15);
    EXPECT_THAT(Announcements(), IsSupersetOf({"0+Early", "0+Unheard", "2+Early", "2+Unheard"}));

    // A registration that waits for the enabling step belongs to the info: it comes even if the system has been
    // disabled in the meantime.
    orchard->SetEnabled(false);
    orchard->SetEnabled(true);
    engine.Seconds(1);
    engine.Add<Apple>("Waiting");
    orchard->SetEnabled(false);
    // Ends 3.1 s after the last enabling, just past the step, with the system disabled since 1 s.
    engine.Seconds(2.1);
    EXPECT_THAT(Announcements(), IsSupersetOf({"0+Waiting", "2+Waiting"}));
}

TEST_F(InfoSystems, SystemsGetOnlyTheCallsThatTheirMarkersAskFor) {
    engine.Add<Gardener>();
    engine.Seconds(0.1);
    // Each alone would also accept an empty list, so Contains makes sure that a call came at all.
    EXPECT_THAT(Probe::TakeNotes(), AllOf(Contains("gardener fixed"), Each(Eq("gardener fixed"))));

    engine.Add<BaseSystem<>>();
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre("[BaseSystem]: Prohibited method declared! BaseSystem = Tarnwick.Common.InfoSystems."
                            "BaseSystem; methodName = WhenCreated",
                            "[BaseSystem]: Prohibited method declared! BaseSystem = Tarnwick.Common.InfoSystems."
                            "BaseSystem; methodName = WhenEnabled"));
}

// The first frame lets the system take part in the relay, and its notes are dropped. The last
// check reads the notes unfiltered, so a stray fixed or late call would show as well.
TEST_F(InfoSystems, ADestroyedSystemLeavesTheRelay) {
    const auto orchard = engine.Add<Orchard>();
    engine.Frame();
    Probe::TakeNotes();
    DestroyImmediate(orchard->Owner());
    engine.Frame();
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());
}

} // namespace
