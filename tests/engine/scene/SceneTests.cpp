/*
 * Records which callbacks a `Probe` receives, and in what order, while objects are spawned,
 * switched on and off, destroyed and replaced by another scene. `Probe::TakeNotes` returns the
 * notes and clears them, so each check covers only what happened since the last one. `Probe::On`
 * runs a function inside a callback, which lets the tests destroy or move objects while the engine
 * is still walking their tree. `Destroy` waits for the frame, whereas `DestroyImmediate` acts
 * within the call.
 */
#include "engine/core/Lifetime.h"
#include "engine/reactive/Subject.h"
#include "support/Harness.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

struct Scenes : Test {
    Handle<SceneObject> SpawnFamily() {
        const auto parent = engine.Spawn(
            R"({"name": "P", "components": {"Probe": {}}, "children": [{"name": "C", "components": {"Probe": {}}}]})");
        // Also empties the notes, so that a test starts with none. Both objects are created before
        // either is enabled.
        EXPECT_THAT(Probe::TakeNotes(),
                    ElementsAre("P.WhenCreated", "C.WhenCreated", "P.WhenEnabled", "C.WhenEnabled"));
        return parent;
    }

    Harness engine{{.registerTypes = [](TypeRegistry& types) { types.Add<Probe>(); }}};
};

TEST_F(Scenes, ADestroyedTreeIsDisabledThenDestroyedAndOnlyThenDies) {
    const auto parent = SpawnFamily();
    const auto child = parent->Find("C");
    // The parent has had its own WhenDestroyed by now, yet its components must still be reachable
    // from the child's.
    child->GetComponent<Probe>()->On(Callback::WhenDestroyed, [&] { EXPECT_TRUE(parent->GetComponent<Probe>()); });

    Destroy(parent);
    EXPECT_TRUE(parent);
    engine.Frame();

    EXPECT_THAT(Probe::TakeNotes(),
                ElementsAre("P.WhenDisabled", "C.WhenDisabled", "P.WhenDestroyed", "C.WhenDestroyed"));
    // The new object may take over the place of a dead one. An old handle must not come to mean
    // the newcomer; it reads as false but equals neither the successor nor an empty handle.
    const auto successor = SceneObject::Create("In the same slot");
    EXPECT_FALSE(child);
    EXPECT_NE(child, successor);
    EXPECT_NE(child, nullptr);
    EXPECT_THROW(child->Name(), DeadHandleError);
}

TEST_F(Scenes, ATreeCanBeDestroyedFromAnyOfItsOwnCallbacks) {
    for (const std::string path : {".", "C"}) {
        // Each kind of callback is tried on the parent and on the child, and always brings down
        // the whole tree.
        for (const auto& [name, callback] : EnumEntries<Callback>) {
            SCOPED_TRACE(path + ' ' + std::string(name));
            // Spawned inactive, so that the function is in place before WhenCreated is called.
            const auto parent = engine.Spawn(R"({"name": "P", "active": false, "components": {"Probe": {}},
                                                 "children": [{"name": "C", "components": {"Probe": {}}}]})");
            const auto object = parent->Find(path);
            object->GetComponent<Probe>()->On(callback, [&] { DestroyImmediate(parent); });

            parent->SetActive(true);
            // The frame is one physics step long, so that callbacks tied to physics get their turn
            // as well.
            engine.Frame(Time::PhysicsStepLength);
            // Callbacks that come only with disabling or destruction have not run yet, and this
            // sets them off. In the other cases the object is already gone, and destroying it
            // again must do no harm.
            DestroyImmediate(object);

            EXPECT_FALSE(parent);
            const auto notes = Probe::TakeNotes();
            for (const std::string who : {"P", "C"}) {
                const auto count = [&](const char* what) { return std::ranges::count(notes, who + what); };
                // Both counts may be zero, for an object whose turn never came; what may not
                // happen is one without the other.
                EXPECT_EQ(count(".WhenCreated"), count(".WhenDestroyed"));
                EXPECT_EQ(count(".WhenEnabled"), count(".WhenDisabled"));
            }
        }
    }
}

TEST_F(Scenes, AnObjectCanBeDestroyedFromASubscriberThatIsTiedToIt) {
    const auto object = SpawnFamily();
    Subject<> hit;
    hit.Subscribe([&] { DestroyImmediate(object); }).AddTo(*object);
    // The first subscriber destroys the object in the middle of `Emit`. That ends this
    // subscription too, so it must be skipped although the same round is still going on.
    hit.Subscribe([] { FAIL() << "outlived its object"; }).AddTo(*object);

    hit.Emit();

    EXPECT_FALSE(object);
}

TEST_F(Scenes, AChildThatIsMovedOutDuringTheDestructionSurvives) {
    const auto parent = SpawnFamily();
    const auto child = parent->Find("C");
    // The parent is disabled before its child, so the child leaves while the destruction is under
    // way but has not reached it.
    parent->GetComponent<Probe>()->On(Callback::WhenDisabled, [&] { child->GetTransform().SetParent(nullptr); });

    DestroyImmediate(parent);

    ASSERT_TRUE(child);
    EXPECT_TRUE(child->GetComponent<Probe>()->IsActiveAndEnabled());
}

TEST_F(Scenes, CallbacksWaitForActivationAndFirstFrameForAnEnabledComponent) {
    const auto object = engine.Spawn(R"({"name": "A", "active": false, "components": {"Probe": {"enabled": false}}})");
    engine.Frame(0);
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());

    object->SetActive(true);
    const auto probe = object->GetComponent<Probe>();
    probe->SetEnabled(true);
    // Enabled and disabled again between two frames, the component gets no FirstFrame; that waits
    // for a frame which finds it enabled.
    probe->SetEnabled(false);
    engine.Frame(0);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A.WhenCreated", "A.WhenEnabled", "A.WhenDisabled"));

    probe->SetEnabled(true);
    engine.Frame(0);
    // WhenCreated does not come a second time.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A.WhenEnabled", "A.FirstFrame", "A.EachFrame", "A.AfterFrame"));
}

TEST_F(Scenes, AComponentKeepsItsPlaceInTheFrameWhenItComesBack) {
    const auto first = engine.Add<Probe>("A");
    engine.Add<Probe>("B");
    engine.Frame(0);
    first->SetEnabled(false);
    // A whole frame passes without A, so that it is really out of the running when it returns. It
    // must still come before B, not after it.
    engine.Frame(0);
    first->SetEnabled(true);
    Probe::TakeNotes();

    engine.Frame(0);

    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A.EachFrame", "B.EachFrame", "A.AfterFrame", "B.AfterFrame"));
}

TEST_F(Scenes, LoadingReplacesAllButTheKeptObjects) {
    engine.WriteContent("scenes/Next.json", R"({"objects": [{"name": "New"}]})");
    // The first object is sound and the second is not. Nothing of the file may be left behind, and
    // the old scene must stay, as the roots show after the failed load.
    engine.WriteContent("scenes/Broken.json", R"({"objects": [{"name": "Half"}, {"layer": 3}]})");
    SceneObject::Create("Old");
    SceneObject::Create("Kept")->KeepAcrossScenes();
    const auto name = [](const char* expected) {
        return ResultOf([](auto object) { return object->Name(); }, expected);
    };

    EXPECT_THROW(Scene::Current().Load("Broken"), ContentError);
    const Task<> load = Scene::LoadAsync("Next");
    // The load has only been asked for: the old roots stay until the next frame replaces them.
    EXPECT_THAT(Scene::Current().Roots(), ElementsAre(name("Old"), name("Kept")));
    engine.Frame();

    EXPECT_TRUE(load.IsDone());
    EXPECT_THAT(Scene::Current().Roots(), ElementsAre(name("Kept"), name("New")));
    // Counts objects below the roots as well, so leftovers there would show.
    EXPECT_EQ(Scene::Current().ObjectCount(), 2U);
}

} // namespace
