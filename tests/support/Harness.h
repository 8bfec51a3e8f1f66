#pragma once

#include "engine/Runtime.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "support/FakeDevice.h"
#include "support/TemporaryFolder.h"

namespace Testing {

struct HarnessSettings {
    /// Adds the types and load hooks of the layers under test; the engine's are always there.
    std::function<void(Engine::TypeRegistry&)> registerTypes;
    /// Empty for an empty scene.
    std::string firstScene;
    std::uint64_t seed = 1;
    /// Written as "preferences.json" before the start.
    std::optional<std::string> preferences;
    glm::ivec2 screenSize{1080, 1920};
    /// The whole screen when left out.
    std::optional<Engine::Rect> safeArea;
    /// At this density a point of a phone's interface is one pixel.
    float dpi = 160;
    FakeDevice device;
    /// One of SDL's; "disk" writes what is mixed to a file.
    std::string audioDriver = "dummy";
};

struct PlayedSound {
    std::string clip;
    /// As it started; 0 from a muted source.
    float volume = 1;
    bool loop = false;
};

/// A running engine with a virtual clock and a temporary data folder. Content is looked for among the files that
/// the test wrote, then in tests/fixtures, then in the game's own. An error that the test does not take with
/// `TakeErrors` fails it.
class Harness {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit Harness(HarnessSettings settings = {});
    ~Harness();

    /// Quits and starts again on the same data folder.
    void Restart();
    /// Ends the run, as closing the window does.
    void Quit() { _runtime.reset(); }

    /// Runs the real frame loop until the game quits.
    void Run() { _runtime->Run(); }
    void Frame(double seconds = FrameSeconds);
    void Frames(int count);
    void Seconds(double seconds);
    /// Runs frames until the condition holds; false when it does not within `limitSeconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    // Each input runs the frame that receives it. Positions are screen pixels from the bottom left.

    void Press(Engine::Vec2 position);
    void MoveTo(Engine::Vec2 position);
    /// Lets go where the pointer is.
    void Release();
    void Tap(Engine::Vec2 position);
    /// Taps the screen at `CenterOf(path)`, and so whatever lies on top there.
    void Tap(std::string_view path) { Tap(CenterOf(path)); }
    /// Presses at `from` and moves to `to` in even steps, one a frame. The pointer stays held.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int steps = 10);
    /// Moves the pointer there and turns the wheel.
    void Scroll(Engine::Vec2 position, Engine::Vec2 notches);
    void PressKey(Engine::Key key);
    /// Any events, all in one frame.
    void Send(std::vector<Engine::PlatformEvent> events);

    /// Of the active UI object whose path is, or ends with, these names. Throws unless there is exactly one.
    static Engine::Vec2 CenterOf(std::string_view path);

    void SetSafeArea(Engine::Rect safeArea) const;

    /// Draws the game as it stands, without running a frame.
    Engine::Bitmap Capture() const { return Engine::Graphics::Capture(); }
    void SavePng(const std::filesystem::path& path) const { Capture().SavePng(path); }

    void WriteContent(const std::string& path, std::string_view text) const { _content.Write(path, text); }
    /// Loads `json` as a template of its own, to be copied any number of times.
    Engine::Handle<Engine::SceneObject> Template(std::string_view json);
    /// Places a copy of the template that `json` describes.
    Engine::Handle<Engine::SceneObject> Spawn(std::string_view json, Engine::Handle<Engine::Transform> parent = {});

    /// A new object with a T.
    template <class T>
    Engine::Handle<T> Add(std::string name = "Object") {
        return Engine::SceneObject::Create(std::move(name))->AddComponent<T>();
    }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// The info and warning lines logged since the last call, whatever the logger switch says.
    std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }
    /// What would have reached stdout and stderr.
    const std::vector<std::string>& Console() const { return _console; }

    /// The sounds started since the last call.
    std::vector<PlayedSound> TakeSounds() { return std::exchange(_sounds, {}); }
    FakeDevice& Device() const { return static_cast<FakeDevice&>(*_platform.device); }

    const TemporaryFolder& DataFolder() const { return _data; }

private:
    void Start();

    HarnessSettings _settings;
    TemporaryFolder _data;
    TemporaryFolder _content;
    std::vector<std::string> _errors;
    std::vector<std::string> _log;
    std::vector<std::string> _console;
    std::vector<PlayedSound> _sounds;
    int _spawned = 0;
    std::vector<Engine::PlatformEvent> _pendingEvents;
    Engine::Platform _platform;
    Engine::CompositeDisposable _subscriptions;
    std::optional<Engine::Runtime> _runtime;
};

} // namespace Testing
