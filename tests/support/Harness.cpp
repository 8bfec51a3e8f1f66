#include "support/Harness.h"

#include "engine/content/Content.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace Testing {

namespace {

class VirtualClock final : public Clock {
public:
    double Now() const override { return _now; }
    void SleepUntil(double moment) override { _now = std::max(_now, moment); }

private:
    double _now = 0;
};

} // namespace

Harness::Harness(HarnessSettings settings) : _settings(std::move(settings)) {
    if (_settings.preferences) {
        _data.Write("preferences.json", *_settings.preferences);
    }
    _platform.dataFolder = _data.Path();
    _platform.clock = std::make_unique<VirtualClock>();
    Start();
}

Harness::~Harness() {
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
    _platform.clock->SleepUntil(_platform.clock->Now() + seconds);
    _runtime->Frame();
}

void Harness::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

void Harness::Seconds(double seconds) {
    Frames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool Harness::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (const double end = _platform.clock->Now() + limitSeconds; !condition(); Frame()) {
        if (_platform.clock->Now() >= end) {
            return false;
        }
    }
    return true;
}

Handle<SceneObject> Harness::Spawn(std::string_view json, Handle<Transform> parent) {
    const std::string path = fmt::format("spawned/Object{}.json", ++_spawned);
    WriteContent(path, json);
    return Instantiate(Content::LoadTemplate(path), parent);
}

void Harness::Start() {
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    _runtime.emplace(_platform, std::vector{_content.Path(), beside / "fixtures", beside / "content"}, _settings.seed);

    Log::RedirectConsole([this](LogType, const std::string& line) { _console.push_back(line); });
    Log::MessageLogged()
        .Subscribe([this](const LogMessage& message) {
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
