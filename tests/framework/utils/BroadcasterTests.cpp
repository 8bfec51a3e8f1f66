/*
 * Exercises the event bus, which delivers numbered events to listeners registered globally or on
 * one scene object. Radio records what it hears, and its onHear hook changes registrations in the
 * middle of a delivery. The bus comes from Instance(), so the fixture clears it before each test.
 * A separate test covers EventParams, the argument pack whose read position travels with its
 * copies.
 */
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Behaviour.h"
#include "framework/RegisterTypes.h"
#include "framework/utils/events/Broadcaster.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Vantoru::Utils;
using namespace Testing;
using namespace testing;

namespace {

/// Notes what each delivery reads with `Next`, and does once what `onHear` asks.
class Radio : public Behaviour {
    ENGINE_TYPE(Radio);

public:
    void Hear(EventParams args) {
        // args is this delivery's own copy, so Next starts where the sender's pack stood and does
        // not advance it for other listeners.
        heard.push_back(args.Next<std::string>());
        if (onHear) {
            std::exchange(onHear, {})();
        }
    }
    void Fail(EventParams) { throw std::runtime_error("static"); }

    std::vector<std::string> heard;
    std::function<void()> onHear;
};
ENGINE_DESCRIBE(Radio, Behaviour, "Test.Radio") {}

struct Bus : Test {
    // The bus is shared between tests, so listeners left by an earlier one are dropped first. The
    // members are already set up when this body runs.
    Bus() { bus.ClearAndRemoveAllListeners(); }

    // Builds a new listener on each call. Removal still works with it, because entries are matched
    // by what they refer to and not by being the same object.
    EventListener Hear(Handle<Radio> radio) { return {*radio, &Radio::Hear, "Hear"}; }

    // Must stay ahead of radio, whose initializer adds an object through it.
    Harness engine{{.registerTypes = Tarnwick::Common::RegisterTypes}};
    Broadcaster& bus = Broadcaster::Instance();
    Handle<Radio> radio = engine.Add<Radio>("Radio");
    const EventParams greeting{std::string("hello")};
};

TEST_F(Bus, AListenerAddedTwiceHearsTwiceUntilRemovedAndNotAfterItIsDestroyed) {
    bus.AddListener(5, Hear(radio));
    bus.SetListener(true, 5, Hear(radio));
    const auto other = engine.Add<Radio>("Other");
    bus.AddListener(5, Hear(other));
    bus.Invoke(5, greeting);
    EXPECT_THAT(radio->heard, ElementsAre("hello", "hello"));
    EXPECT_THAT(bus.GlobalListeners().Find(5)->ListenerNames(),
                ElementsAre("Test.Radio.Hear", "Test.Radio.Hear", "Test.Radio.Hear"));

    // Removes one of the radio's two entries. The radio therefore hears the next event 5 once,
    // which brings its total from two to three.
    bus.RemoveListener(5, Hear(radio));
    bus.RemoveListener(5, Hear(other));
    // This registration is left in place when its owner is destroyed, so the event 9 below finds a
    // listener that is gone and must pass over it.
    bus.AddListener(9, Hear(other));
    DestroyImmediate(other->Owner());
    bus.Invoke(5, greeting);
    bus.Invoke(6, greeting);
    bus.Invoke(9, greeting);
    EXPECT_THAT(radio->heard, ElementsAre("hello", "hello", "hello"));

    // With the last listener removed, the entry for code 5 disappears as well.
    bus.SetListener(false, 5, Hear(radio));
    EXPECT_FALSE(bus.GlobalListeners().Find(5));
}

TEST_F(Bus, AnObjectHasATableOnlyWhileSomeoneListensToIt) {
    const Handle<SceneObject> target = radio->Owner();
    bus.AddListener(target, 7, Hear(radio));
    // Addressing the component reaches listeners registered on its owner. The same object with
    // code 8, or code 7 sent globally, does not reach them, so one greeting is heard.
    bus.Invoke(radio, 7, true, greeting);
    bus.Invoke(target, 8, true, greeting);
    bus.Invoke(7, greeting);
    EXPECT_THAT(radio->heard, ElementsAre("hello"));

    bus.RemoveListener(target, 7, Hear(radio));
    EXPECT_FALSE(bus.ListenersOf(target));
    bus.Invoke(target, 7, true, greeting);
    // A null target is accepted without effect both when adding and when invoking, and no error is
    // logged.
    bus.AddListener(nullptr, 7, Hear(radio));
    bus.Invoke(Handle<Component>(), 7, true, greeting);
    EXPECT_THAT(radio->heard, ElementsAre("hello"));
    EXPECT_THAT(engine.TakeErrors(), IsEmpty());
}

TEST_F(Bus, ListenersThatComeOrGoDuringADeliveryCountFromTheNextOne) {
    const auto other = engine.Add<Radio>("Other");
    const auto late = engine.Add<Radio>("Late");
    radio->onHear = [&] {
        bus.RemoveListener(5, Hear(other));
        bus.AddListener(5, Hear(late));
        // Enough codes to make the table grow under the delivery.
        for (int code = 100; code < 140; ++code) {
            bus.AddListener(code, Hear(late));
        }
    };
    bus.AddListener(5, Hear(radio));
    bus.AddListener(5, Hear(other));
    bus.Invoke(5, greeting);
    EXPECT_THAT(other->heard, ElementsAre("hello"));
    EXPECT_THAT(late->heard, IsEmpty());
    // The second delivery follows the changed list: other has left and late hears its first
    // greeting.
    bus.Invoke(5, greeting);
    EXPECT_THAT(other->heard, ElementsAre("hello"));
    EXPECT_THAT(late->heard, ElementsAre("hello"));

    // The object's last listeners leave during its delivery, and its table goes with them.
    const Handle<SceneObject> target = other->Owner();
    other->onHear = [&] {
        bus.RemoveListener(target, 7, Hear(other));
        bus.RemoveListener(target, 7, Hear(late));
    };
    bus.AddListener(target, 7, Hear(other));
    bus.AddListener(target, 7, Hear(late));
    // late is removed before its turn but still hears this delivery, which takes it to two
    // greetings. The delivery must therefore survive the removal of the table it started from.
    bus.Invoke(target, 7, true, greeting);
    EXPECT_THAT(late->heard, ElementsAre("hello", "hello"));
    EXPECT_FALSE(bus.ListenersOf(target));
}

TEST_F(Bus, AFailingListenerEndsTheDelivery) {
    bus.AddListener(1, {*radio, &Radio::Fail, "Fail"});
    bus.AddListener(1, Hear(radio));
    // Listeners are called in the order they were added, and the exception leaves Invoke before
    // the radio's turn comes.
    EXPECT_THROW(bus.Invoke(1, greeting), std::runtime_error);
    EXPECT_THAT(radio->heard, IsEmpty());
}

TEST(EventParams, EachCopyReadsFromWhereTheSenderLeftIt) {
    EventParams pack{std::string("text"), 3, 2.5};
    EXPECT_EQ(pack.Next<std::string>(), "text");
    // The text has already been read, so the copy's next value is 3 too. Reading from pack
    // afterwards does not move the copy.
    const EventParams copy = pack;
    EXPECT_EQ(pack.Next<int>(), 3);
    EXPECT_EQ(pack.Next<std::string>(), "");
    // Next advances the pack it is called on, so the const copy is read through a temporary.
    EXPECT_EQ(EventParams(copy).Next<int>(), 3);
    EXPECT_EQ(pack.ElementAt<int>(1), 3);
    // The pack holds three values. ElementAt answers an index past the end with a default value,
    // while operator[] throws.
    EXPECT_EQ(pack.ElementAt<int>(3), 0);
    EXPECT_EQ(pack.FirstOf<int>(), 3);
    // Types must match exactly: 2.5 is stored as a double, so a search for a float finds nothing.
    EXPECT_EQ(pack.FirstOf<float>(), 0);
    EXPECT_EQ(std::any_cast<double>(pack[2]), 2.5);
    EXPECT_THROW(pack[3], std::out_of_range);
    EXPECT_EQ(EventParams::Empty().Count(), 0U);
}

} // namespace
