/*
 * Exercises a log collector that keeps a bounded list of messages, newest first, and a stack of
 * fixed capacity that makes room by dropping items.
 */
#include "framework/RegisterTypes.h"
#include "framework/logging/VantoruLog.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Vantoru::Utils;
using namespace Testing;
using namespace testing;

namespace {

TEST(VantoruLog, KeepsTheNewestHundredErrorsAndPrintsNothingItself) {
    Harness engine({.registerTypes = Tarnwick::Common::RegisterTypes});
    VantoruLog::SetHandlingEnabled(true);
    VantoruLog::LogErrorFormat("never {}", "seen");
    Log::Warning("too verbose");
    EXPECT_THAT(engine.Console(), IsEmpty());
    EXPECT_EQ(VantoruLog::CurrentMessages().Count(), 0);

    for (int i = 0; i < 150; ++i) {
        Log::Error("{}", i);
    }
    // Of the errors 0 to 149 the newest hundred remain, so the front is 149 and the back is 150 -
    // 100 = 50.
    const auto messages = VantoruLog::CurrentMessages().ToArray();
    ASSERT_EQ(messages.size(), 100U);
    EXPECT_EQ(messages.front().ToColoredString(), "<color=red>[Error] 149 : </color>");
    EXPECT_EQ(messages.back().Condition, "50");
    engine.TakeErrors();
}

TEST(ExtendedStack, DropsAtTheFarEndWhenFull) {
    ExtendedStack<int> stack(3);
    // There is no top to replace yet.
    EXPECT_THROW(stack.PushOverride(1), InvalidOperationError);
    for (const int item : {1, 2, 3, 4}) {
        stack.Push(item);
    }
    // From the top the pushes leave 4, 3, 2. Add puts 5 at the bottom and loses the 4, then
    // PushOverride replaces the 3.
    stack.Add(5);
    stack.PushOverride(6);
    EXPECT_THAT(stack.ToArray(), ElementsAre(6, 2, 5));

    stack.RemoweAll([](int item) { return item % 2 == 0; });
    EXPECT_EQ(stack.Pop(), 5);
    EXPECT_EQ(stack.Peek(), std::nullopt);
}

} // namespace
