// Random taps, drags, back keys and uneven frames over five game minutes of the whole game, after which a round must
// still start. CI runs a few seeds; CORVANE_MONKEY_SEEDS=200 runs that many (meant for the sanitize preset).

#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Widget.h"
#include "robustness/GameProbe.h"

#include <deque>
#include <random>

using namespace Testing;

namespace {

constexpr double GameSeconds = 5 * 60;

/// Every third seed starts from a save rich in money, far into the levels.
HarnessSettings ForSeed(std::uint64_t seed) {
    HarnessSettings settings{.seed = seed};
    if (seed % 3 == 0) {
        settings.preferences = R"({"Money": 2000000000, "Level": 7, "TutorialCompleted": 1, "RoundsPlayed": 30})";
    }
    return settings;
}

class Monkey : public RobustGameTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    Monkey() : RobustGameTest(ForSeed(GetParam())), _random(GetParam()) {}

    /// What was done last, for the report of a failure.
    void Note(std::string action) {
        _trail.push_back(fmt::format("{:.2f} s: {}", _elapsed, std::move(action)));
        if (_trail.size() > 40) {
            _trail.pop_front();
        }
    }

    std::string Trail() const { return fmt::format("seed {}, last actions:\n{}", GetParam(), fmt::join(_trail, "\n")); }

    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(_random); }
    int Below(int count) { return std::uniform_int_distribution(0, count - 1)(_random); }

    Engine::Vec2 AnyPoint() { return {static_cast<float>(Uniform(-20, 1100)), static_cast<float>(Uniform(-20, 1940))}; }

    /// Mostly a normal frame, now and then a slow one or a hitch.
    double FrameTime() {
        const int kind = Below(20);
        return kind < 14 ? Uniform(1.0 / 144, 1.0 / 30) : kind < 19 ? Uniform(1.0 / 30, 0.2) : Uniform(0.2, 1.5);
    }

    void Frame() {
        const double seconds = FrameTime();
        engine.Frame(seconds);
        _elapsed += seconds;
    }

    /// The centre of any widget that would take a tap now, if there is one.
    std::optional<Engine::Vec2> AnyWidget() {
        std::vector<Engine::Handle<Engine::Widget>> widgets = Engine::Scene::Current().FindComponents<Engine::Widget>();
        std::erase_if(widgets, [](Engine::Handle<Engine::Widget> widget) { return !widget->AcceptsInput(); });
        if (widgets.empty()) {
            return std::nullopt;
        }
        const Engine::Handle<Engine::Widget> widget = widgets[static_cast<std::size_t>(Below(int(widgets.size())))];
        Note("widget " + widget->Owner().Path());
        return widget->GetComponent<Engine::RectTransform>()->WorldBounds().Center();
    }

    void Act() {
        const int kind = Below(100);
        if (kind < 30) {
            const Engine::Vec2 at = AnyWidget().value_or(AnyPoint());
            Note(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
            engine.Tap(at);
        } else if (kind < 45) {
            const Engine::Vec2 at = AnyPoint();
            Note(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
            engine.Press(at);
            for (int frame = Below(4); frame > 0; --frame) {
                Frame();
            }
            engine.Release();
        } else if (kind < 75) {
            const Engine::Vec2 from = AnyPoint();
            const Engine::Vec2 to = AnyPoint();
            const int steps = 1 + Below(60);
            Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f} in {}", from.x, from.y, to.x, to.y, steps));
            engine.Press(from);
            for (int step = 1; step <= steps; ++step) {
                engine.MoveTo(Engine::Math::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
                Frame();
            }
            if (Below(5) > 0) {
                engine.Release();
            }
        } else if (kind < 85) {
            Note("back");
            engine.PressKey(Engine::Key::Escape);
        } else {
            const int frames = 1 + Below(120);
            Note(fmt::format("wait {} frames", frames));
            for (int frame = 0; frame < frames; ++frame) {
                Frame();
            }
        }
        Frame();
    }

    std::mt19937_64 _random;
    double _elapsed = 0;
    std::deque<std::string> _trail;
};

TEST_P(Monkey, LeavesTheGameWholeAndARoundPlayable) {
    StartUp();
    while (_elapsed < GameSeconds && !HasFailure()) {
        Act();
        for (const std::string& error : engine.TakeErrors()) {
            ADD_FAILURE() << error;
        }
    }
    ASSERT_FALSE(HasFailure()) << Trail();
    engine.Frame();
    PlayFromAnywhere();
    EXPECT_FALSE(HasFailure()) << Trail();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range<std::uint64_t>(1, 1 + LongFormCount("CORVANE_MONKEY_SEEDS", 6)));

} // namespace
