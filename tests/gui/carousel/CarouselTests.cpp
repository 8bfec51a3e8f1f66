/*
 * Drives carousels of plain integers through simulated touches and wheel turns, and checks which
 * numbers appear, where they stand and how many views were made. Each test has the fixture build a
 * scroller, a counting factory and a carousel, then binds data with Init. What is on screen is
 * read back from the items' world bounds, so layout, recycling and scrolling are tested together.
 * Because the data is mostly 0, 1, 2 and so on, a number is also its own index, and a wrong,
 * missing or repeated element shows up as a break in the sequence. Building another carousel
 * replaces the fixture's current one and starts the count of views again.
 */
#include "engine/content/Content.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "gui/RegisterTypes.h"
#include "gui/carousel/CarouselChatScroller.h"
#include "gui/carousel/ChatCarousel.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace Engine;
using namespace Vantoru::Gui;
using namespace Vantoru::Gui::Carousels;
using namespace Testing;
using namespace testing;

namespace {

/// Shows its number; a cleared one shows nothing.
class NumberItem : public ICarouselItem<int> {
public:
    explicit NumberItem(Handle<RectTransform> rect) : _rect(rect) {}

    const int& Data() const override { return _data; }
    // Changes the number alone and leaves the label's text, unlike Init, which sets both.
    void SetData(int data) override { _data = data; }
    Handle<RectTransform> Rect() const override { return _rect; }
    void Init(int data) override {
        _data = data;
        _rect->Owner().Find("Label")->GetComponent<Text>()->SetText(std::to_string(data));
    }
    // Empties the label but keeps `_data`, so a cleared item still reports its last number.
    void Clear() override { _rect->Owner().Find("Label")->GetComponent<Text>()->SetText(""); }
    void Dispose() override { disposed = true; }

    bool disposed = false;

private:
    Handle<RectTransform> _rect;
    // No element of Numbers is negative, so -1 marks an item that was never given data.
    int _data = -1;
};

/// A chat message whose layout element asks for two lines for every third number.
class MessageItem : public NumberItem {
public:
    using NumberItem::NumberItem;

    // The height is set again on every Init because a recycled view changes number: one that goes
    // from 3 to 4 shrinks from 300 to 180.
    void Init(int data) override {
        NumberItem::Init(data);
        Rect()->Owner().GetComponent<LayoutElement>()->SetMinHeight(data % 3 == 0 ? 300 : 180);
    }
};

// Makes item views from one template under the parent it is given, and counts them. Tests compare
// `made` before and after scrolling to prove that views are recycled rather than created.
// `messages` is read in each Create, so it has to be set before the Init that makes the views.
class NumberFactory : public ICarouselFactory<int> {
public:
    explicit NumberFactory(std::string itemTemplate) : _template(std::move(itemTemplate)) {}

    std::shared_ptr<ICarouselItem<int>> Create(Handle<RectTransform> parent) override {
        ++made;
        const Handle<SceneObject> view = Instantiate(Content::LoadTemplate(_template), Handle<Transform>(parent));
        const Handle<RectTransform> rect = view->GetComponent<RectTransform>();
        return messages ? std::make_shared<MessageItem>(rect) : std::make_shared<NumberItem>(rect);
    }

    int made = 0;
    /// Makes views of `MessageItem`.
    bool messages = false;

private:
    std::string _template;
};

// Gives the elements 0 to count - 1, held by shared pointer so that a test can keep the list and
// look at what the carousel did to it. A count of 0 gives an empty list, and a negative one must
// not be passed, since it would turn into a huge size.
std::shared_ptr<std::vector<int>> Numbers(int count) {
    auto numbers = std::make_shared<std::vector<int>>(static_cast<std::size_t>(count));
    std::iota(numbers->begin(), numbers->end(), 0);
    return numbers;
}

bool Shows(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

/// A carousel of numbers in one of the fixture scrollers, on a canvas that covers the screen.
class CarouselTest : public testing::Test {
protected:
    CarouselTest() : engine({.registerTypes = Vantoru::Gui::RegisterTypes}) {
        canvas = engine.Spawn(R"({"template": "gui/carousel/Canvas.json"})");
    }

    // Builds a view, its scroller, a new factory and a carousel of type C, and stores them in the
    // fixture. Looping is set before the carousel is constructed, and no data is bound until the
    // test calls Init. The returned reference is good only until the next Make, which destroys the
    // carousel it refers to. `factory->made` likewise speaks only for the latest carousel.
    template <class C = Carousel<int>>
    C& Make(const std::string& scrollerTemplate, bool looped = false, std::string item = "gui/carousel/Item.json",
            int extraRows = 1) {
        // Doubled braces are fmt's escape for literal ones; the single pair takes the template's
        // name.
        view = engine.Spawn(fmt::format(R"({{"template": "gui/carousel/{}.json"}})", scrollerTemplate),
                            &canvas->GetTransform());
        scroller = view->GetComponent<CarouselScroller>();
        scroller->SetLooped(looped);
        factory = std::make_shared<NumberFactory>(std::move(item));
        auto made = std::make_unique<C>(scroller, factory, nullptr, std::nullopt, extraRows);
        C& result = *made;
        carousel = std::move(made);
        return result;
    }

    /// The numbers on screen, in reading order: top to bottom, then left to right.
    std::vector<int> Shown() const {
        std::vector<std::pair<Vec2, int>> shown;
        const Rect viewArea = view->GetComponent<RectTransform>()->WorldBounds();
        for (const auto& item : carousel->Items()) {
            const Rect area = item->Rect()->WorldBounds();
            // Items also holds the extra rows beyond the view's edge and may hold inactive views,
            // so both tests are needed to keep just what can be seen.
            if (item->Rect()->Owner().ActiveInHierarchy() && area.Overlaps(viewArea)) {
                shown.emplace_back(area.Center(), item->Data());
            }
        }
        std::ranges::sort(shown, [](const auto& a, const auto& b) {
            // World y grows upwards, so the greater y comes first. Places of one grid row share
            // their y and are ordered by x.
            return a.first.y != b.first.y ? a.first.y > b.first.y : a.first.x < b.first.x;
        });
        std::vector<int> numbers;
        numbers.reserve(shown.size());
        for (const auto& [center, number] : shown) {
            numbers.push_back(number);
        }
        return numbers;
    }

    // Maps the number of each item, on screen or off, to its centre. Two items with the same
    // number would share an entry, so it suits lists of distinct numbers.
    std::map<int, Vec2> Positions() const {
        std::map<int, Vec2> positions;
        for (const auto& item : carousel->Items()) {
            positions[item->Data()] = item->Rect()->WorldBounds().Center();
        }
        return positions;
    }

    /// Each number follows the one before, counting `step` apart in reading order and wrapping round `count`.
    static void ExpectConsecutive(const std::vector<int>& shown, int step, int count) {
        for (std::size_t i = 1; i < shown.size(); ++i) {
            // Adding `count` and taking the remainder again keeps a backward step in range: after
            // 0 with step -1 of 10000, -1 becomes 9999. The ASSERT leaves just this function, so
            // the caller has to look for the failure itself.
            ASSERT_EQ(shown[i], ((shown[i - 1] + step) % count + count) % count) << testing::PrintToString(shown);
        }
    }

    // What one drag does and what order to expect while it lasts.
    struct Pass {
        /// Screen pixels per frame the finger moves.
        Vec2 step;
        /// Reading-order difference of neighbouring numbers on screen.
        int order = 1;
        // Number of elements in the data. It must be set, because the order check divides by it.
        int count = 0;
    };

    /// Drags in strokes until `done`, checking every frame that the right numbers are on screen, that what stays on
    /// screen moves with the finger, and that no view is made. False when it never got there.
    bool DragUntil(const Pass& pass, const std::function<bool()>& done, int strokes = 100000) {
        const int views = factory->made;
        const Vec2 middle = view->GetComponent<RectTransform>()->WorldBounds().Center();
        // Six moves from three steps before the middle end three steps after it, which centres the
        // stroke on the view. With a step of 150 the finger goes from 450 on one side to 450 on
        // the other.
        const Vec2 start = middle - pass.step * 3.0F;
        for (int stroke = 0; stroke < strokes; ++stroke) {
            engine.Press(start);
            Vec2 finger = start;
            for (int move = 0; move < 6; ++move) {
                const std::map<int, Vec2> before = Positions();
                finger += pass.step;
                engine.MoveTo(finger);
                // At the data's ends the content resists the finger; everywhere else it follows exactly.
                const std::vector<int> shown = Shown();
                const bool atEnd = !scroller->Looped() && (Shows(shown, 0) || Shows(shown, pass.count - 1));
                // The first move of a stroke is not compared. After it, a number that was there
                // before the move must have shifted by exactly one step, so a swap that failed to
                // make up for the row it moved would show as a jump.
                if (move > 0 && !atEnd) {
                    for (const auto& [number, position] : Positions()) {
                        if (before.contains(number)) {
                            EXPECT_LT(glm::distance(position - before.at(number), pass.step), 0.01F)
                                << number << " jumped in stroke " << stroke;
                        }
                    }
                }
                ExpectConsecutive(Shown(), pass.order, pass.count);
                // HasFailure also catches what ExpectConsecutive reported, and ends a long drag at
                // the first fault instead of repeating it for thousands of strokes.
                if (HasFailure() || factory->made != views) {
                    ADD_FAILURE() << "made views while scrolling";
                    return false;
                }
            }
            engine.Release();
            // `done` is asked once a stroke, after the release, and not after each move.
            if (done()) {
                return true;
            }
        }
        return false;
    }

    // Members are destroyed in reverse order, so the carousel goes first and the engine, which the
    // handles depend on, goes last.
    Harness engine;
    Handle<SceneObject> canvas;
    Handle<SceneObject> view;
    Handle<CarouselScroller> scroller;
    std::shared_ptr<NumberFactory> factory;
    std::unique_ptr<Carousel<int>> carousel;
};

TEST_F(CarouselTest, DragsScrollAStraightListOfTenThousandToItsEnd) {
    Make("Vertical").Init(Numbers(10000), false);
    engine.Frames(2);
    // Items are 180 high with gaps of 10 in a view 1000 high. Five take 940, so a sixth is partly
    // in view.
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5));
    const int views = factory->made;
    EXPECT_EQ(views, 7) << "six fill the view and one row is extra";

    ASSERT_TRUE(DragUntil({.step = {0, 150}, .count = 10000}, [&] { return Shows(Shown(), 9999); }));
    // The last stroke may have pulled the content past the end, so it gets a second to spring back
    // before the numbers are read.
    engine.Seconds(1);
    EXPECT_THAT(Shown(), ElementsAre(9994, 9995, 9996, 9997, 9998, 9999)) << "springs back to the end";
    ASSERT_TRUE(DragUntil({.step = {0, -150}, .count = 10000}, [&] { return Shows(Shown(), 0); }));
    engine.Seconds(1);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(factory->made, views);
}

TEST_F(CarouselTest, TheWheelScrollsAHorizontalListOfTenThousandToItsEnd) {
    Make("Horizontal").Init(Numbers(10000), false);
    engine.Frames(2);
    const int views = factory->made;
    const Vec2 middle = view->GetComponent<RectTransform>()->WorldBounds().Center();
    for (int turn = 0; turn < 20000 && !Shows(Shown(), 9999); ++turn) {
        const std::map<int, Vec2> before = Positions();
        engine.Scroll(middle, {0, -3});
        for (const auto& [number, position] : Positions()) {
            if (before.contains(number)) {
                // Three notches move the content by 180, which is 60 a notch. A vertical wheel
                // turn drives this horizontal list, and turning down moves it left.
                ASSERT_NEAR(position.x - before.at(number).x, -180, 0.01F) << number << " jumped";
            }
        }
        ExpectConsecutive(Shown(), 1, 10000);
        ASSERT_EQ(factory->made, views);
    }
    // Five more turns push against the end, so that the checks below see where the list comes to
    // rest and not just that 9999 came into view.
    for (int turn = 0; turn < 5; ++turn) {
        engine.Scroll(middle, {0, -3});
    }
    engine.Seconds(1);
    EXPECT_EQ(Shown().back(), 9999);
    EXPECT_EQ(view->GetComponent<RectTransform>()->WorldBounds().Max().x,
              carousel->Items().back()->Rect()->WorldBounds().Max().x)
        << "the last item ends at the view's edge";
}

TEST_F(CarouselTest, ALoopedListGoesRoundPastItsEndInBothDirections) {
    Make("Vertical", true).Init(Numbers(10000), false);
    engine.Frames(2);
    EXPECT_TRUE(Shows(Shown(), 0));
    int wrapped = 0;
    ASSERT_TRUE(DragUntil({.step = {0, 150}, .count = 10000}, [&] {
        // The seam is seen when the last and the first element are on screen together. 3 counts
        // only after that, since it is near the start and could be in view before any wrapping.
        wrapped += Shows(Shown(), 9999) && Shows(Shown(), 0) ? 1 : 0;
        return wrapped > 0 && Shows(Shown(), 3);
    }));
    // Fifty strokes are far too few to pass some ten thousand elements the long way, so 9990 can
    // only be reached from 3 by going back over the seam.
    ASSERT_TRUE(DragUntil({.step = {0, -150}, .count = 10000}, [&] { return Shows(Shown(), 9990); }, 50));
}

TEST_F(CarouselTest, AReversedListRunsTheOtherWay) {
    Make("Vertical").Init(Numbers(10000), true);
    engine.Frames(2);
    const std::vector<int> first = Shown();
    ASSERT_FALSE(first.empty());
    // Reversed, the numbers fall from top to bottom, hence the step of -1. Pulling down now leads
    // towards 9999, where in the plain list it leads towards 0.
    ExpectConsecutive(first, -1, 10000);
    ASSERT_TRUE(DragUntil({.step = {0, -150}, .order = -1, .count = 10000}, [&] { return Shows(Shown(), 9999); }));
    ASSERT_TRUE(DragUntil({.step = {0, 150}, .order = -1, .count = 10000}, [&] { return Shows(Shown(), 0); }));
}

TEST_F(CarouselTest, AGridSwapsWholeRowsToItsLastPartialRow) {
    Make("Grid").Init(Numbers(10000), false);
    engine.Frames(2);
    // Eighteen numbers are six rows of three.
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17));
    ASSERT_TRUE(DragUntil({.step = {0, 150}, .count = 10000}, [&] { return Shows(Shown(), 9999); }));
    engine.Seconds(1);
    const std::vector<int> last = Shown();
    EXPECT_EQ(last.back(), 9999);
    // 10000 is 3333 rows of three and one element over, so the last row uses one place and leaves
    // two.
    EXPECT_EQ(carousel->SpareCount(), 2U) << "the last row's empty places wait as spares";
}

TEST_F(CarouselTest, AChatListScrollsBackThroughItsHistory) {
    auto& chat = Make<ChatCarousel<int>>("Chat", false, "gui/carousel/ChatItem.json");
    chat.Init(Numbers(10000), true);
    engine.Frames(2);
    EXPECT_EQ(Shown().back(), 0) << "the newest message stands at the bottom";
    // The history lies above the newest message, so the finger pulls down to reach the older ones.
    ASSERT_TRUE(DragUntil({.step = {0, -150}, .order = -1, .count = 10000}, [&] { return Shows(Shown(), 9999); }));
}

TEST_F(CarouselTest, ARecycledChatMessageOfAnotherHeightKeepsTheOthersInPlace) {
    auto& chat = Make<ChatCarousel<int>>("Chat", false, "gui/carousel/ChatItem.json");
    // Has to come before Init, which makes the views; later it would affect new views only.
    factory->messages = true;
    chat.Init(Numbers(200), true);
    engine.Frames(2);
    // DragUntil's jump check is the real test here. A view that is recycled between 180 and 300
    // changes the content's height by 120, and the messages that stay must not move by that. The
    // second drag repeats this in the other direction.
    ASSERT_TRUE(DragUntil({.step = {0, -150}, .order = -1, .count = 200}, [&] { return Shows(Shown(), 40); }));
    ASSERT_TRUE(DragUntil({.step = {0, 150}, .order = -1, .count = 200}, [&] { return Shows(Shown(), 1); }));
}

TEST_F(CarouselTest, FillsStraightListsForwardThenBackwardAndLoopedOnesAboutTheStart) {
    auto& few = Make("Vertical", false, "gui/carousel/Item.json", 3);
    few.Init(Numbers(3), false);
    // Three items take 560 of the 1000, so all the data is used up before the view is full, and
    // the three extra rows asked for have nothing to show.
    EXPECT_EQ(factory->made, 3) << "no spares for a list that does not fill the view";

    auto& nearEnd = Make("Vertical", false, "gui/carousel/Item.json", 1);
    nearEnd.Init(Numbers(100), false, nullptr, 98);
    std::vector<int> order;
    for (const auto& item : nearEnd.Items()) {
        order.push_back(item->Data());
    }
    // From 98 only two elements lie ahead. 97, 96, 95 and 94 bring it to the six that fill the
    // view, and 93 is the extra row.
    EXPECT_THAT(order, ElementsAre(93, 94, 95, 96, 97, 98, 99)) << "98, 99, then back from 97 and one row more";

    auto& looped = Make("Vertical", true, "gui/carousel/Item.json", 1);
    looped.Init(Numbers(10), false, nullptr, 3);
    order.clear();
    for (const auto& item : looped.Items()) {
        order.push_back(item->Data());
    }
    // The start, 3, has three elements before it and four after it, where a straight list turns
    // back only when the data ahead runs out.
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(CarouselTest, ALoopedListOfItemsWithoutSizeStillEndsItsFillAndItsScrollTo) {
    // Views of no height never fill the view, and a swap of them shifts the padded content by nothing.
    auto& looped = Make("Padded", true, "gui/carousel/FlatItem.json");
    looped.Init(Numbers(50), false);
    // A looped list has no last element to stop at, so the number of elements has to bound the
    // fill.
    EXPECT_EQ(looped.Items().size(), 50U) << "one view for each element, and no more";
    bool reached = false;
    // The callback proves that the scroll ends even though the swaps bring the target no nearer by
    // distance.
    looped.ScrollTo(40, [&] { reached = true; });
    engine.Frames(3);
    EXPECT_TRUE(reached);
    EXPECT_EQ(factory->made, 50);
}

TEST_F(CarouselTest, AStartOutsideTheDataIsRefusedAndChangesNothing) {
    auto& straight = Make("Vertical");
    straight.Init(Numbers(5), false);
    const int views = factory->made;
    // Five elements allow starts from 0 to 4, so 5 and -1 are the nearest refused on either side.
    // The refusal has to come before the old views are touched, as the unchanged count and items
    // show.
    EXPECT_THROW(straight.Init(Numbers(5), false, nullptr, 5), std::out_of_range);
    EXPECT_THROW(straight.Init(Numbers(5), false, nullptr, -1), std::out_of_range);
    EXPECT_EQ(factory->made, views);
    EXPECT_EQ(straight.Items().size(), 5U);
}

TEST_F(CarouselTest, AnEmptyListShowsNothingAndRunsNoCallbackWithOrWithoutAStart) {
    auto& list = Make("Vertical");
    int called = 0;
    list.Init(Numbers(0), false, [&] { ++called; });
    // The explicit start of 0 is outside an empty list too, yet it must not throw as a start
    // outside a filled list does.
    list.Init(Numbers(0), false, [&] { ++called; }, 0);
    engine.Frames(2);
    EXPECT_EQ(factory->made, 0);
    EXPECT_EQ(called, 0);
}

TEST_F(CarouselTest, ScrollToBringsAFarElementIntoViewAndRefusesOneNotInTheList) {
    auto& straight = Make("Vertical");
    straight.Init(Numbers(20), false);
    bool reached = false;
    EXPECT_TRUE(straight.ScrollTo(19, [&] { reached = true; }));
    engine.Frames(2);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(Shows(Shown(), 19));
    // The list ends at 19, so 20 is the first number it does not hold; the return value tells this
    // at once, without a frame.
    EXPECT_FALSE(straight.ScrollTo(20));
}

TEST_F(CarouselTest, AScrollbarShowsTheShareInViewAndMovesTheListWhileEnabled) {
    auto& list = Make("Vertical");
    const auto bar = engine.Spawn(R"({"components": {"RectTransform": {"size": [40, 1000]}, "Image": {},
        "Scrollbar": {"handle": "Handle", "axis": "Vertical"}},
        "children": [{"name": "Handle", "components": {"RectTransform": {}}}]})",
                                  &canvas->GetTransform());
    const auto vertical = scroller.As<CarouselVerticalScroller>();
    vertical->SetVerticalScrollbar(bar->GetComponent<Scrollbar>());
    list.Init(Numbers(20), false);
    engine.Frames(3);
    const Scrollbar& track = *bar->GetComponent<Scrollbar>();
    // The bar measures the content that has views, not all twenty elements: 1000 / 1320 is about
    // 0.758.
    EXPECT_NEAR(track.Size(), 1000.0F / (7 * 180 + 6 * 10), 1e-3) << "seven views, six fill the view";
    EXPECT_EQ(track.Value(), 1) << "the top of the list is in view";

    // 0 is the bottom of the content, 320 further down. Item 0 ends at 180 and leaves the view,
    // while item 6 ends at 1320, just at its lower edge.
    bar->GetComponent<Scrollbar>()->SetValue(0);
    EXPECT_FALSE(Shows(Shown(), 0));
    EXPECT_TRUE(Shows(Shown(), 6));

    // Lets the list come to rest, so that any change after disabling could come only from the bar.
    engine.Seconds(1);
    vertical->SetEnabled(false);
    const std::vector<int> shown = Shown();
    bar->GetComponent<Scrollbar>()->SetValue(1);
    EXPECT_EQ(Shown(), shown) << "a disabled scroller no longer follows its bar";

    // Nor does a destroyed one, which its bar outlives.
    vertical->SetEnabled(true);
    // The scroller is enabled again first, so it is following the bar when it is destroyed. The
    // last SetValue has no expectation; the check is that the bar can still change without
    // reaching the destroyed scroller.
    DestroyImmediate(view);
    bar->GetComponent<Scrollbar>()->SetValue(0);
}

TEST_F(CarouselTest, AContentPulledPastItsStartResistsThenSpringsBack) {
    Make("Vertical").Init(Numbers(20), false);
    engine.Frames(2);
    const Handle<RectTransform> content = scroller->Content();
    const Vec2 middle = view->GetComponent<RectTransform>()->WorldBounds().Center();
    engine.Press(middle);
    engine.MoveTo(middle + Vec2(0, -20));
    // The pull is measured from here, after a first move of 20. The finger goes 100 further, and
    // the content follows by only 1000 * (1 - 1 / 1.055), about 52.
    const float start = content->AnchoredPosition().y;
    engine.MoveTo(middle + Vec2(0, -120));
    EXPECT_NEAR(start - content->AnchoredPosition().y, 1000 * (1 - 1 / 1.055F), 0.1F)
        << "100 past the start of a view 1000 high";
    engine.Release();
    engine.Seconds(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5F);
    EXPECT_EQ(Shown().front(), 0);
}

TEST_F(CarouselTest, AFlungListSlowsByItsDecelerationRateAndStops) {
    Make("Vertical").Init(Numbers(10000), false);
    engine.Frames(2);
    scroller->SetVelocity({0, 1000});
    engine.Seconds(1);
    // Speed falls to 0.135 of itself each second: 1000, 135, 18.2, 2.5. It drops below 1 after
    // about 3.5 seconds, so the three seconds that follow are enough to stop it.
    EXPECT_NEAR(scroller->Velocity().y, 135, 1);
    engine.Seconds(3);
    EXPECT_EQ(scroller->Velocity(), Vec2(0)) << "below one unit a second it stops";
    const std::vector<int> shown = Shown();
    engine.Seconds(1);
    EXPECT_EQ(Shown(), shown);
}

TEST_F(CarouselTest, AClampedListNeverLeavesTheViewAndALockedOneIgnoresTheFinger) {
    Make("Vertical").Init(Numbers(20), false);
    scroller->SetMovement(MovementType::Clamped);
    engine.Frames(2);
    const RectTransform& viewRect = *view->GetComponent<RectTransform>();
    const Vec2 middle = viewRect.WorldBounds().Center();
    // True while the content reaches both the upper and lower edges of the view, with 0.01 allowed
    // for rounding.
    const auto covered = [&] {
        const Rect area = scroller->Content()->WorldBounds();
        const Rect shown = viewRect.WorldBounds();
        return area.Min().y <= shown.Min().y + 0.01F && area.Max().y >= shown.Max().y - 0.01F;
    };
    engine.Drag(middle, middle + Vec2(0, -400));
    EXPECT_TRUE(covered()) << "pulled past the start";
    engine.Release();
    engine.Scroll(middle, {0, 5});
    EXPECT_TRUE(covered()) << "wheeled past the start";
    // A clamped content never runs past its views' end, and still reaches the list's.
    for (int turn = 0; turn < 100 && !Shows(Shown(), 19); ++turn) {
        engine.Scroll(middle, {0, -5});
        ASSERT_TRUE(covered()) << "wheeled, turn " << turn;
    }
    EXPECT_EQ(Shown().back(), 19);
    // Flings the list back towards its start fast enough to meet the limit while coasting, which
    // neither the finger nor the wheel tries.
    scroller->SetVelocity({0, -30000});
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frame();
        ASSERT_TRUE(covered()) << "coasting, frame " << frame;
    }
    EXPECT_EQ(Shown().front(), 0);

    const std::map<int, Vec2> places = Positions();
    scroller->SetLocked(true);
    engine.Drag(middle, middle + Vec2(0, 400));
    engine.Release();
    engine.Scroll(middle, {0, -5});
    engine.Seconds(1);
    // Comparing the whole map also proves that no view was recycled, since a swap would change its
    // numbers.
    EXPECT_EQ(Positions(), places);
}

TEST_F(CarouselTest, ASavedPositionComesBackUnlessADragWasToForgetIt) {
    for (const bool forgetOnDrag : {false, true}) {
        Make("Vertical").Init(Numbers(20), false);
        engine.Frames(2);
        const Handle<RectTransform> content = scroller->Content();
        const Vec2 saved = content->AnchoredPosition();
        scroller->SavePosition(forgetOnDrag);
        const Vec2 middle = view->GetComponent<RectTransform>()->WorldBounds().Center();
        engine.Drag(middle, middle + Vec2(0, 150));
        engine.Release();
        engine.Seconds(1);
        const Vec2 moved = content->AnchoredPosition();
        // Without a real move, the restored and the unrestored place would be the same and the
        // next check would prove nothing.
        ASSERT_NE(moved, saved);
        scroller->RestorePosition(true);
        // With false the saved place returns. With true the drag has dropped it, and the content
        // stays where the drag left it.
        EXPECT_EQ(content->AnchoredPosition(), forgetOnDrag ? moved : saved) << forgetOnDrag;
        engine.Drag(middle, middle + Vec2(0, 150));
        engine.Release();
        engine.Seconds(1);
        const Vec2 again = content->AnchoredPosition();
        scroller->RestorePosition(true);
        EXPECT_EQ(content->AnchoredPosition(), again) << "restored once, then forgotten";
    }
}

/// Offers the swaps to the tests.
class Swapping : public Carousel<int> {
public:
    using Carousel::Carousel;
    using Carousel::SwapBackward;
    using Carousel::SwapForward;
};

TEST_F(CarouselTest, SwapsMoveARowAndReportItsSizeOrTheEndOfTheData) {
    int updates = 0;
    int ends = 0;
    const auto make = [&](const std::string& scroller, int count) -> Swapping& {
        auto& made = Make<Swapping>(scroller);
        made.Init(Numbers(count), false);
        // The hooks are set after Init, so the counters hold only the swaps that the test asks
        // for.
        made.swapUpdate = [&] { ++updates; };
        made.swapEnd = [&] { ++ends; };
        return made;
    };
    const auto first = [](const Swapping& list) { return list.Items().front()->Data(); };
    constexpr float Row = 180 + 10;

    auto& list = make("Vertical", 20);
    // A refused swap returns no value; value_or turns that into 0, which fails the comparison with
    // 190 plainly.
    EXPECT_EQ(list.SwapForward().value_or(Vec2(0)).y, Row);
    EXPECT_EQ(first(list), 1);
    EXPECT_EQ(list.SwapBackward().value_or(Vec2(0)).y, Row);
    EXPECT_EQ(first(list), 0);
    EXPECT_FALSE(list.SwapBackward());
    EXPECT_EQ(first(list), 0);
    // Two swaps and one refusal make three updates, so a refused swap reports an update as well.
    EXPECT_THAT((std::array{updates, ends}), ElementsAre(3, 0)) << "the start of a list has no end event";

    auto& grid = make("Grid", 30);
    EXPECT_EQ(grid.SwapForward().value_or(Vec2(0)).y, Row) << "one row's size for three views";
    EXPECT_EQ(first(grid), 3);

    // A grid that shows a single row and has no spares moves all of it.
    auto& row = Make<Swapping>("GridRow", false, "gui/carousel/Item.json", 0);
    row.Init(Numbers(30), false);
    const auto data = [](const Swapping& list) {
        std::vector<int> numbers;
        for (const auto& item : list.Items()) {
            numbers.push_back(item->Data());
        }
        return numbers;
    };
    ASSERT_THAT(data(row), ElementsAre(0, 1, 2));
    row.SwapForward();
    EXPECT_THAT(data(row), ElementsAre(3, 4, 5));
    row.SwapBackward();
    EXPECT_THAT(data(row), ElementsAre(0, 1, 2));

    auto& few = make("Vertical", 3);
    EXPECT_FALSE(few.SwapForward());
    // The grid's swap was the fourth update and this refusal is the fifth. Going forward past the
    // data also raises the end event, its only one here.
    EXPECT_THAT((std::array{updates, ends}), ElementsAre(5, 1));
}

TEST_F(CarouselTest, ReplacingDataChangesItsFirstPlaceAndView) {
    auto& list = Make("Vertical");
    const auto data = std::make_shared<std::vector<int>>(std::vector{0, 1, 2, 1});
    list.Init(data, false);
    list.ReplaceData(1, 100);
    // The list was handed over by shared pointer, so the change shows in the test's own vector.
    // The second 1 stays, since only the first match is replaced.
    EXPECT_THAT(*data, ElementsAre(0, 100, 2, 1));
    EXPECT_THAT(Shown(), ElementsAre(0, 100, 2, 1));
}

TEST_F(CarouselTest, AChatInsertAddsAViewToAShortListAndShiftsALongOne) {
    auto& chat = Make<ChatCarousel<int>>("Chat", false, "gui/carousel/ChatItem.json");
    auto messages = Numbers(2);
    chat.Init(messages, false);
    chat.InsertNewMessage(100);
    std::vector<int> order;
    for (const auto& item : chat.Items()) {
        order.push_back(item->Data());
    }
    // Three messages do not fill the view, so the new one gets a view of its own at the front.
    EXPECT_THAT(order, ElementsAre(100, 0, 1));

    auto& longChat = Make<ChatCarousel<int>>("Chat", false, "gui/carousel/ChatItem.json", 3);
    longChat.Init(Numbers(100), false);
    const std::size_t views = longChat.Items().size();
    longChat.InsertNewMessage(500);
    order.clear();
    for (const auto& item : longChat.Items()) {
        order.push_back(item->Data());
    }
    // Here the view is already full: the existing views take on the new order, 500 and then 0, and
    // their number stays the same.
    EXPECT_EQ(order.size(), views);
    EXPECT_EQ(order.front(), 500);
    EXPECT_EQ(order[1], 0);
}

TEST_F(CarouselTest, AChatWithoutDataTakesNoMessageAndNoUpdate) {
    // Two ways to have no data: Init never called, and Init called with null. Both calls have to
    // be harmless in each.
    auto& unbound = Make<ChatCarousel<int>>("Chat", false, "gui/carousel/ChatItem.json");
    unbound.UpdateData(1, 2);
    unbound.InsertNewMessage(1);
    auto& empty = Make<ChatCarousel<int>>("Chat", false, "gui/carousel/ChatItem.json");
    empty.Init(nullptr, false);
    empty.InsertNewMessage(1);
    empty.UpdateData(1, 2);
    EXPECT_TRUE(empty.Items().empty());
    EXPECT_EQ(factory->made, 0);
}

TEST_F(CarouselTest, AChatWhoseHistoryIsTakenAwayKeepsScrollingTheOneItHad) {
    auto& chat = Make<ChatCarousel<int>>("Chat", false, "gui/carousel/ChatItem.json");
    const auto history = Numbers(100);
    chat.Init(history, true);
    engine.Frames(2);
    chat.UpdateDataHistory(nullptr);
    chat.SkipItem();
    EXPECT_EQ(chat.GetFirstVisibleElement(), 1) << "moved on through the list it had";
    ASSERT_TRUE(DragUntil({.step = {0, -150}, .order = -1, .count = 100}, [&] { return Shows(Shown(), 30); }));
    chat.InsertNewMessage(500);
    // The insert goes to the front of the vector the test still holds, which shows that null did
    // not detach the chat from it.
    EXPECT_EQ(history->front(), 500);

    // An empty history leaves a looped chat no element to show on either side: its views keep theirs.
    auto& looped = Make<ChatCarousel<int>>("Chat", true, "gui/carousel/ChatItem.json");
    looped.Init(Numbers(20), true);
    engine.Frames(2);
    // Reads all items and not just the visible ones, so a change in an off-screen view is noticed
    // too.
    const auto elements = [&] {
        std::vector<int> numbers;
        for (const auto& item : looped.Items()) {
            numbers.push_back(item->Data());
        }
        return numbers;
    };
    const std::vector<int> before = elements();
    looped.UpdateDataHistory(std::make_shared<std::vector<int>>());
    looped.SkipItem();
    const Vec2 middle = view->GetComponent<RectTransform>()->WorldBounds().Center();
    // Pulls of 2000 each way, twice the view's height, ask for swaps on both sides.
    engine.Drag(middle, middle + Vec2(0, -2000));
    engine.Drag(middle, middle + Vec2(0, 2000));
    engine.Seconds(1);
    EXPECT_EQ(elements(), before);
}

} // namespace
