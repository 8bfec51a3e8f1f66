/*
 * Runs a real engine on substitute platform services, so that tests control time, input and
 * device. Input methods fill a pending list and run one frame, in which the event source hands the
 * list over. Log messages and started sounds are collected in lists until a test takes them. The
 * platform is built once and outlives each runtime, which is what lets a restart continue on the
 * same clock, device and data folder.
 */
#include "support/Harness.h"

#include "engine/content/Content.h"
#include "engine/platform/sdl/OffscreenDisplay.h"
#include "engine/platform/sdl/SdlMixer.h"
#include "engine/platform/services/AnalyticsFile.h"
#include "engine/platform/services/CurlHttp.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace Engine;

namespace Testing {

namespace {

// Time moves only when somebody sleeps, and then at once. Taking the maximum keeps a moment
// already past from turning the clock back.
class VirtualClock final : public Clock {
public:
    double Now() const override { return _now; }
    void SleepUntil(double moment) override { _now = std::max(_now, moment); }

private:
    double _now = 0;
};

class ScriptedEvents final : public EventSource {
public:
    explicit ScriptedEvents(std::vector<PlatformEvent>& pending) : _pending(pending) {}

    // Empties the harness's list while returning it, so each event is delivered once.
    std::vector<PlatformEvent> Poll() override { return std::exchange(_pending, {}); }

private:
    std::vector<PlatformEvent>& _pending;
};

class RecordingMixer final : public AudioOutput {
public:
    RecordingMixer(std::string driver, std::vector<PlayedSound>& played) : _mixer(std::move(driver)), _played(played) {}

    std::unique_ptr<Voice> Play(std::shared_ptr<const Waveform> waveform, float volume, bool loop) override {
        // The name is read before the waveform is moved into the real mixer; after the move the
        // pointer would be null.
        _played.push_back({waveform->name, volume, loop});
        return _mixer.Play(std::move(waveform), volume, loop);
    }

private:
    SdlMixer _mixer;
    std::vector<PlayedSound>& _played;
};

} // namespace

Harness::Harness(HarnessSettings settings) : _settings(std::move(settings)) {
    if (_settings.preferences) {
        _data.Write("preferences.json", *_settings.preferences);
    }
    // Nobody polls SDL's events here, so a signal that it turned into one would be lost.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    _platform.applicationIdentifier = "com.vantoru.corvane";
    _platform.dataFolder = _data.Path();
    _platform.clock = std::make_unique<VirtualClock>();
    _platform.display = std::make_unique<OffscreenDisplay>(
        _settings.screenSize, _settings.dpi, _settings.safeArea.value_or(Rect::FromCorners({}, _settings.screenSize)));
    _platform.events = std::make_unique<ScriptedEvents>(_pendingEvents);
    // A copy of the settings' device; later changes have to go through `Device()`.
    _platform.device = std::make_unique<FakeDevice>(_settings.device);
    _platform.audio = std::make_unique<RecordingMixer>(_settings.audioDriver, _sounds);
    _platform.http = std::make_unique<CurlHttp>();
    _platform.analytics = std::make_unique<AnalyticsFile>(_data.Path());
    Start();
}

Harness::~Harness() {
    // Quitting first lets errors logged during shutdown count as well.
    Quit();
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "Unexpected error: " << error;
    }
}

void Harness::Restart() {
    Quit();
    Start();
}

void Harness::Frame(double seconds) {
    // The clock moves before the frame runs, so the frame already sees the new time.
    _platform.clock->SleepUntil(_platform.clock->Now() + seconds);
    _runtime->Frame();
}

void Harness::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

void Harness::Seconds(double seconds) {
    // Rounds to the nearest whole frame, since the division may land just under one: 0.5 s is 30
    // frames, 0.01 s is 1.
    Frames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool Harness::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the time limit, so one that already holds costs no frame, and
    // one that comes true in the last frame still counts.
    for (const double end = _platform.clock->Now() + limitSeconds; !condition(); Frame()) {
        if (_platform.clock->Now() >= end) {
            return false;
        }
    }
    return true;
}

void Harness::Press(Vec2 position) {
    Send({PointerInput{PointerAction::Press, position}});
}

void Harness::MoveTo(Vec2 position) {
    Send({PointerInput{PointerAction::Move, position}});
}

void Harness::Release() {
    Send({PointerInput{PointerAction::Release, Input::PointerPosition()}});
}

// Takes two frames, one for the press and one for the release.
void Harness::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Harness::Drag(Vec2 from, Vec2 to, int steps) {
    Press(from);
    for (int step = 1; step <= steps; ++step) {
        // With 10 steps the first move covers a tenth of the way and the last lands on `to`.
        // Including the press, that makes 11 frames.
        MoveTo(Math::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
}

void Harness::Scroll(Vec2 position, Vec2 notches) {
    // The move comes first, so the pointer is in place when the wheel turns.
    Send({PointerInput{PointerAction::Move, position}, WheelInput{notches}});
}

void Harness::PressKey(Key key) {
    Send({key});
}

void Harness::Send(std::vector<PlatformEvent> events) {
    _pendingEvents = std::move(events);
    Frame();
}

Vec2 Harness::CenterOf(std::string_view path) {
    // Brings positions up to date with changes made since the last frame.
    Layout::Update();
    std::vector<Handle<RectTransform>> found = Scene::Current().FindComponents<RectTransform>();
    const std::string ending = fmt::format("/{}", path);
    // The slash put before both paths makes only whole names match: "Button" finds "Menu/Button"
    // but not "Menu/PlayButton".
    std::erase_if(found, [&](Handle<RectTransform> rect) { return !('/' + rect->Owner().Path()).ends_with(ending); });
    if (found.size() != 1) {
        throw std::invalid_argument(fmt::format("{} active UI objects match '{}'", found.size(), path));
    }
    return found.front()->WorldBounds().Center();
}

void Harness::SetSafeArea(Rect safeArea) const {
    static_cast<OffscreenDisplay&>(*_platform.display).SetSafeArea(safeArea);
}

Handle<SceneObject> Harness::Template(std::string_view json) {
    // The counter gives each template a path of its own, so no earlier one is overwritten.
    const std::string path = fmt::format("spawned/Object{}.json", ++_spawned);
    WriteContent(path, json);
    return Content::LoadTemplate(path);
}

Handle<SceneObject> Harness::Spawn(std::string_view json, Handle<Transform> parent) {
    return Instantiate(Template(json), parent);
}

void Harness::Start() {
    // The content folders are found next to the test binary, whatever the working directory is.
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    _runtime.emplace(_platform,
                     std::vector{_content.Path(), beside / "fixtures", beside / "content", beside / "system"},
                     _settings.seed);

    // Logging is hooked up before the types are registered and the first scene starts, so that
    // errors from both are caught.
    Log::RedirectConsole([this](LogType, const std::string& line) { _console.push_back(line); });
    Log::MessageLogged()
        .Subscribe([this](const LogMessage& message) {
            // Any type other than these two counts as an error and fails the test unless taken.
            if (message.type == LogType::Log || message.type == LogType::Warning) {
                _log.push_back(message.text);
            } else {
                _errors.push_back(message.stackTrace.empty() ? message.text : message.text + ' ' + message.stackTrace);
            }
        })
        .AddTo(_subscriptions);

    if (_settings.registerTypes) {
        _settings.registerTypes(TypeRegistry::Current());
    }
    _runtime->Start(_settings.firstScene);
}

} // namespace Testing
