/*
 * Checks the small helper extensions: random picks, walks over collections, rectangle and vector
 * comparisons, and subscriptions tied to a contract. The random helpers are judged by statistics,
 * by drawing a thousand times and comparing the counts with wide bounds. The others are compared
 * exactly, including what they report or throw for empty input.
 */
#include "engine/core/Lifetime.h"
#include "framework/extensions/BoolExtension.h"
#include "framework/extensions/IDisposableExtension.h"
#include "framework/extensions/IObservableExtensions.h"
#include "framework/extensions/IntExtension.h"
#include "framework/extensions/Vector2Extension.h"
#include "framework/extensions/Vector3Extension.h"
#include "framework/extensions/collections/EnumExtension.h"
#include "framework/extensions/collections/ILinkedListExtension.h"
#include "framework/extensions/collections/QueueExtension.h"
#include "framework/extensions/collections/ReactiveCollectionExtensions.h"
#include "framework/extensions/collections/TwoDimensionalArrayExtension.h"
#include "framework/extensions/collections/WeightExtension.h"
#include "framework/extensions/scene/RectTransformExtension.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common;
using namespace Tarnwick::Common::Extensions;
using namespace Testing;
using namespace testing;

namespace {

struct Ticket : IWeighted {
    explicit Ticket(int chances) : weight(chances) {}
    int Weight() const override { return weight; }

    // Public, so the tests can tell from a picked ticket which one it was.
    int weight;
};

// The numeric values 0, 1 and 2 matter, as the tally counts draws by their integer value.
enum class Side { Left, Middle, Right };
ENGINE_ENUM(Side, Left, Middle, Right)

/// How often each result comes in a thousand draws.
template <class Draw>
std::map<int, int> Tally(Draw draw) {
    // Ordered by result, so the matchers can list the expected pairs in ascending order. A result
    // that was not drawn has no entry, so an exact list also proves that nothing else came up.
    std::map<int, int> counts;
    for (int i = 0; i < 1000; ++i) {
        ++counts[static_cast<int>(draw())];
    }
    return counts;
}

// The bounds are exclusive. For an even chance the standard deviation over a thousand draws is
// about 16, so 60 leaves nearly four of them on either side.
auto About(int value, int times) {
    return Pair(value, AllOf(Gt(times - 60), Lt(times + 60)));
}

TEST(RandomPicks, ReachEveryCandidateAsOftenAsTheyShould) {
    const Harness engine;
    const Ticket never(0), rare(1), common(4), negative(-3);
    // Zero and negative weights must be skipped instead of summed. The total is then 1 + 4 = 5,
    // which gives shares of 200 and 800 in a thousand; adding the -3 would leave a total of 2.
    const std::vector tickets{&never, &rare, &negative, &common};
    const auto halves = ElementsAre(About(0, 500), About(2, 500));

    EXPECT_THAT(Tally([&] { return WeightExtension::GetRandomWeight(tickets)->weight; }),
                ElementsAre(About(1, 200), About(4, 800)));
    // Every unit of weight counts, the last one too.
    const Ticket first(1), second(1);
    // Zero weights stand before each candidate. A draw that is off by one at either end would
    // favour one ticket or pick an empty one.
    const std::vector evens{&never, &first, &never, &second};
    EXPECT_THAT(Tally([&] { return WeightExtension::GetRandomWeight(evens) == &first ? 0 : 2; }), halves);
    EXPECT_THAT(Tally([] { return EnumExtension::RandomFromWithExclude(Side::Middle); }), halves);
    EXPECT_THAT(Tally([] { return IListExtension::RandomElement<int>({0, 2}); }), halves);
    EXPECT_THAT(Tally([] { return *ILinkedListExtension::RandomElement<int>({0, 2}); }), halves);
    // The rows hold three zeros and three twos between them, so equal chances for each cell give
    // equal halves.
    EXPECT_THAT(Tally([] { return TwoDimensionalArrayExtension::GetRandomElement<int>({{0, 0, 2}, {2, 0, 2}}); }),
                halves);
    // Doubling maps the results 0 and 1 to the keys that the shared matcher expects, and shows
    // that the upper bound is included.
    EXPECT_THAT(Tally([] { return 2 * IntExtension::RandomInRange(1); }), halves);
    EXPECT_THAT(Tally([] { return BoolExtension::RandomBool(0.8F); }), ElementsAre(About(0, 200), About(1, 800)));
    EXPECT_THAT(Tally([] {
                    std::vector items{1, 2, 3};
                    IListExtension::Shuffle(items);
                    // The first two items identify the whole order of three. Six orders share a
                    // thousand draws, about 167 each, so more than 120 shows that none is
                    // neglected.
                    return items[0] * 10 + items[1];
                }),
                AllOf(SizeIs(6), Each(Pair(_, Gt(120)))));
}

TEST(RandomPicks, FromNothingAreReported) {
    Harness engine;
    const Ticket never(0);
    std::vector one{7};

    // A list without a positive weight counts as nothing to pick from, even though it is not
    // empty.
    EXPECT_THROW(WeightExtension::GetRandomWeight(std::vector{&never}), InvalidOperationError);
    EXPECT_THROW(IEnumerableExtension::GetRandomElement(std::vector<int>()), std::out_of_range);
    EXPECT_THROW(TwoDimensionalArrayExtension::GetRandomElement<int>({{}, {}}), std::out_of_range);
    EXPECT_EQ(IListExtension::GetRandomAndRemove(one), 7);
    // The first call took the last item, so this one finds the list empty. It answers with no
    // value and a log line, whereas the two calls that throw std::out_of_range also report an
    // error.
    EXPECT_EQ(IListExtension::GetRandomAndRemove(one), std::nullopt);

    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("IEnumerable is empty"), HasSubstr("array is empty")));
    EXPECT_THAT(engine.TakeLog(), ElementsAre("Trying to get random from empty collection!"));
}

TEST(Walks, KeepTheirOrderAndSeeItemsAddedMeanwhile) {
    std::string seen;
    ReactiveCollection<char> letters;
    letters.Add('a');
    // The list grows during the walk: a adds b, b adds c, and the condition stops at c. A walk
    // with a length fixed at the start, or with iterators that adding invalidates, would not do.
    ReactiveCollectionExtensions::ForEach(letters, [&](char letter) {
        if (letter < 'c') {
            letters.Add(static_cast<char>(letter + 1));
        }
    });
    // Visits each pair once, earlier item first: ab, ac, bc.
    ReactiveCollectionExtensions::ForEachPair(letters, [&](char a, char b) { seen += {a, b, ' '}; });
    QueueExtension::ForEach(std::queue<char>(std::deque{'x', 'y'}), [&](char letter) { seen += letter; });

    EXPECT_EQ(seen, "ab ac bc xy");
    EXPECT_TRUE(IEnumerableExtension::ContainsAllItems(letters, std::string("ca")));
    EXPECT_FALSE(IEnumerableExtension::ContainsAllItems(letters, std::string("cd")));
    EXPECT_TRUE(IEnumerableExtension::ContainsAnyItems(letters, std::string("dc")));
    // With nothing to look for, no item can match.
    EXPECT_FALSE(IEnumerableExtension::ContainsAnyItems(letters, std::string()));
}

TEST(Geometry, OverlapsUseUnscaledSizesAndTolerancesIncludeTheirBound) {
    Harness engine;
    const auto rect = [&](const char* json) { return engine.Spawn(json)->GetComponent<RectTransform>(); };
    const auto scaled = rect(R"({"scale": 2, "components": {"RectTransform": {"size": [10, 10]}}})");
    const auto other = rect(R"({"components": {"RectTransform": {"size": [10, 10], "position": [4, 4]}}})");

    // A size of 10 at scale 2 spans -10 to 10 on both axes. The factors then act on the size and
    // leave the lower left corner in place, so the height is 20 * 0.5 = 10.
    EXPECT_EQ(RectTransformExtension::GetWorldRect(*scaled, {1, 0.5F}), (Rect{-10, -10, 20, 10}));
    EXPECT_TRUE(RectTransformExtension::CheckOverlap(*other, *scaled));
    EXPECT_FALSE(RectTransformExtension::CheckCenterOverlap(*other, *scaled));
    // A difference equal to the tolerance still counts as equal, while 0.0011 against 0.001 does
    // not.
    EXPECT_TRUE(Vector3Extension::ApproxEq({}, {0.001F, 0, 0}));
    EXPECT_FALSE(Vector2Extension::ApproxEq({}, {0, 0.0011F}, 0.001F));
}

TEST(Subscriptions, RunAScenarioUntilTheContractsObjectIsDestroyed) {
    struct CService : Contract<CService> {};
    struct Sum : Scenario<int> {
        void Run(const int& args) override { total += args; }
        int total = 0;
    };
    const Harness engine;
    const auto owner = SceneObject::Create("Module");
    const auto sum = std::make_shared<Sum>();
    Subject<int> numbers;
    // The subscription lives as long as the contract, and the contract ends with the object that
    // owns it. The 10 sent after the destruction therefore does not arrive.
    IDisposableExtension::AddTo(IObservableExtensions::SubscribeScenario(numbers, sum), CService::Get(owner));
    // Without a contract to hold it, the subscription must not stay alive. Had it done so, the
    // first number would be added twice and the total would be 2.
    IDisposableExtension::AddTo(IObservableExtensions::SubscribeScenario(numbers, sum), nullptr);

    numbers.Emit(1);
    DestroyImmediate(owner);
    numbers.Emit(10);

    EXPECT_EQ(sum->total, 1);
}

} // namespace
