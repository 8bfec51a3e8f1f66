/*
 * Pins down the order and lifetime rules of the reactive streams. Values pass from a source
 * through operators into `seen`, where an offset such as 100 or 200 tells which stream delivered
 * them. Subscriptions belong to `subscriptions`, and the harness moves the clock for the operators
 * that depend on time.
 */
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Streams.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

// Members are destroyed from the last to the first, so the subject and the subscriptions go before
// the vector that the recorders write to.
struct Stream : Test {
    Disposable Record(const Observable<int>& stream, int offset = 0) {
        return stream.Subscribe([this, offset](int value) { seen.push_back(value + offset); }).AddTo(subscriptions);
    }

    Harness engine;
    std::vector<int> seen;
    CompositeDisposable subscriptions;
    Subject<int> numbers;
};

TEST_F(Stream, ANestedEmissionIsDeliveredAtOnceAndTheOuterKeepsItsValue) {
    ReactiveProperty<int> property;
    property.Where([](int value) { return value == 1; }).Subscribe([&] { property.SetValue(2); }).AddTo(subscriptions);
    Record(property);

    // The recorder got 0 on subscribing. Setting 1 reaches the Where subscriber first, which sets
    // 2; the recorder sees that 2 and then the outer 1. Setting an equal 2 is silent, and forcing
    // it notifies once more.
    property.SetValue(1);
    property.SetValue(2);
    property.SetValueAndForceNotify(2);

    EXPECT_THAT(seen, ElementsAre(0, 2, 1, 2));
}

TEST_F(Stream, SubscribersMayComeAndGoInTheMiddleOfADelivery) {
    const auto captured = std::make_shared<int>(5);
    numbers
        .Subscribe([this, captured] {
            // Ends the subscription whose callback is running, so the callback and its capture
            // must stay alive until it returns. The +100 recorder is dropped before its turn, and
            // the new +200 one misses the value under way: 5 now, 202 for the next.
            subscriptions.Clear();
            Record(numbers, 200);
            seen.push_back(*captured);
        })
        .AddTo(subscriptions);
    Record(numbers, 100);

    numbers.Emit(1);
    numbers.Emit(2);

    EXPECT_THAT(seen, ElementsAre(5, 202));
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(Stream, ASubscriptionLeavesBothItsCompositesHoweverItEnds) {
    CompositeDisposable second;
    auto shortLived = std::make_unique<Subject<int>>();
    // Four subscriptions, each held by both sets, and three ways to end: by hand, by First
    // completing, and by the source being destroyed beneath two operators. The plain one at the
    // end remains.
    const Disposable disposed = Record(numbers).AddTo(second);
    Record(numbers.First()).AddTo(second);
    Record(shortLived->Skip(1).Skip(1)).AddTo(second);
    Record(numbers).AddTo(second);
    EXPECT_EQ(second.Count(), 4U);

    disposed.Dispose();
    numbers.Emit(1);
    shortLived.reset();
    EXPECT_EQ(subscriptions.Count(), 1U);
    EXPECT_EQ(second.Count(), 1U);

    // Ending the last one through one set must remove it from the other too.
    second.Clear();
    EXPECT_EQ(subscriptions.Count(), 0U);

    // One for every shot, for as long as the game runs: the sets let go of those that have ended.
    struct Shot final : Subscription {
        void Release() override {}
    };
    std::vector<std::weak_ptr<Shot>> shots;
    for (int i = 0; i < 1000; ++i) {
        const auto shot = std::make_shared<Shot>();
        // A weak pointer does not keep the shot alive. Once the pass is over, nothing but the two
        // sets can.
        shots.push_back(shot);
        const Disposable held = Disposable(shot).AddTo(subscriptions).AddTo(second);
        if (i % 2 == 0) {
            held.Dispose();
        } else {
            shot->End();
        }
    }
    // A set sweeps out the ended ones whenever it is full, so only the few added since its last sweep remain.
    EXPECT_GT(std::ranges::count_if(shots, &std::weak_ptr<Shot>::expired), 990);
}

TEST_F(Stream, FirstDeliversOnceEvenWhenItsSubscriberEmitsAgain) {
    // Each delivery emits a further value, so First must close before it calls its subscriber;
    // otherwise this would recurse without end.
    numbers.First()
        .Subscribe([this](int value) {
            seen.push_back(value);
            numbers.Emit(value + 1);
        })
        .AddTo(subscriptions);

    numbers.Emit(1);

    EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(Stream, DelayAndThrottleRunOnGameTime) {
    Record(numbers.Delay(0.5), 100);
    Record(numbers.ThrottleFirst(0.5));

    // Emits at 0, 0.25 and 0.5 s. The throttle passes 1, blocks 2 and is open again for 3. The
    // delay brings 101 at 0.5 and 102 at 0.75; 103 would be due at 1 s, after the end.
    for (const int value : {1, 2, 3}) {
        numbers.Emit(value);
        engine.Seconds(0.25);
    }

    EXPECT_THAT(seen, ElementsAre(1, 101, 3, 102));
}

TEST_F(Stream, IntervalsDoNotDriftAndOnlyRealOnesRunDuringAPause) {
    Record(Streams::Interval(0.11).Select([] { return 1; }));
    // 11 / 0.11 = 100 ticks. Counting each interval from the frame that noticed the previous tick
    // would lose some.
    engine.Seconds(11);
    EXPECT_EQ(std::exchange(seen, {}).size(), 100U);

    Record(Streams::Interval(1, TimeMode::Real).Select([] { return 2; }));
    // The first interval is still subscribed, so a 1 in the result would show that it ran during
    // the pause.
    Time::SetScale(0);
    engine.Seconds(2);
    EXPECT_THAT(seen, ElementsAre(2, 2));
}

TEST_F(Stream, ACollectionAnnouncesTheItemAndThenTheCount) {
    ReactiveCollection<int> items;
    const auto value = [](const ReactiveCollection<int>::Change& change) { return change.value; };
    items.Add(7);
    Record(items.CountChanged());
    Record(items.Added().Select(value), 100);
    Record(items.Removed().Select(value), 200);

    // The count was subscribed first, yet the item comes first: 108, then 2. Removing 7 gives 207,
    // then 1, and removing the absent 9 gives nothing.
    items.Add(8);
    items.Remove(7);
    items.Remove(9);

    EXPECT_THAT(seen, ElementsAre(108, 2, 207, 1));
}

} // namespace
