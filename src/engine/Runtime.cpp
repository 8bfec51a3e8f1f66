/*
 * Drives the engine from set-up to shutdown. Each frame takes the platform's events, then routes
 * input, runs the physics steps that are due, the updates, the layout and the drawing, and last
 * the end-of-frame work; this order decides what each stage sees of the others. A pause cuts the
 * frame short after the events. The state lives mostly in objects reached through Current(), which
 * the destructor takes down in a fixed order.
 */
#include "engine/Runtime.h"

#include "engine/RegisterTypes.h"
#include "engine/animation/AnimationDriver.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Preferences.h"
#include "engine/reactive/Scheduler.h"
#include "engine/render/Graphics.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasPainter.h"
#include "engine/ui/events/PointerRouter.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int PollsPerSecondWhilePaused = 20;

struct EventDispatcher {
    // Refers to the Runtime's own flag, so a pause taken here already stops the frame that polled
    // it.
    bool& paused;

    void operator()(const PointerInput& pointer) const { Input::Add(pointer); }
    void operator()(const WheelInput& wheel) const { Input::AddWheel(wheel.notches); }
    void operator()(Key key) const { Input::AddKeyPress(key); }

    void operator()(ApplicationEvent event) const {
        switch (event) {
        case ApplicationEvent::FocusLost: Input::ReleaseHeldPointers(); break;
        case ApplicationEvent::Paused:
        case ApplicationEvent::Resumed: SetPaused(event == ApplicationEvent::Paused); break;
        case ApplicationEvent::QuitRequested: Application::Quit(); break;
        }
    }

    /// A phone may end a paused application without another word, so the preferences are saved now.
    void SetPaused(bool now) const {
        // Acts only on a change: a second Paused in a row finds the flag already true and
        // announces nothing.
        if (std::exchange(paused, now) != now) {
            Input::ReleaseHeldPointers();
            Scene::Current().AnnouncePause(now);
            Preferences::Current().Save();
        }
    }
};

void TakePlatformEvents(EventSource& source, bool& paused) {
    // What arrived with the pause, such as the release of a held pointer, waits for the first frame after it.
    if (!paused) {
        Input::BeginFrame();
    }
    for (const PlatformEvent& event : source.Poll()) {
        std::visit(EventDispatcher{paused}, event);
    }
}

void RunPhysicsSteps(Scene& scene, Scheduler& scheduler) {
    // A frame may run no step or several, as the time gathered demands; interpolation follows once
    // in either case.
    while (Time::NextPhysicsStep()) {
        scene.RunPhysicsStep();
        scheduler.physicsStep.EmitGuarded({});
        Log::Guard(Physics::Step);
        scheduler.physicsStepEnded.EmitGuarded({});
    }
    Physics::Interpolate();
}

void RunUpdates(Scene& scene, Scheduler& scheduler) {
    scene.RunEachFrame();
    scheduler.frame.EmitGuarded({});
    scheduler.timers.Fire();
    scheduler.waits.Fire();
    Tween::AdvanceAll();
    AnimationDriver::AdvanceAll();
    ParticleSystem::AdvanceAll();
}

void EndFrame(Scheduler& scheduler) {
    scheduler.endOfFrame.EmitGuarded({});
    Lifetime::Current().Flush();
    Preferences::Current().SaveIfDue();
}

} // namespace

Runtime::Runtime(Platform& platform, std::vector<std::filesystem::path> contentFolders, std::uint64_t seed)
    : _platform(platform), _frameStart(platform.clock->Now()), _nextFrame(_frameStart) {
    platform.MakeCurrent();
    Content::SetFolders(std::move(contentFolders));
    Random::Seed(seed);
    RegisterTypes(TypeRegistry::Current());
    Graphics::SetOverlaySource([](OverlayList& overlay) { RunState<CanvasPainter>().Paint(overlay); });
}

Runtime::~Runtime() {
    // The scene goes while its assets still exist. Preferences are saved after the shutdown, so
    // changes made during it are kept, and the run states are released last.
    Scene::Current().Shutdown();
    Detail::DropFreeTasks();
    Assets::DestroyAll();
    Lifetime::Current().Flush();
    Preferences::Current().Save();
    Detail::ReleaseRunStates();
}

void Runtime::Start(const std::string& firstScene) {
    TypeRegistry::Current().RunLoadHooks(LoadPhase::BeforeFirstScene);
    // An empty name loads no scene, yet the hooks of both phases run.
    if (!firstScene.empty()) {
        Scene::Current().Load(firstScene);
    }
    TypeRegistry::Current().RunLoadHooks(LoadPhase::AfterFirstScene);
}

void Runtime::Run() {
    while (!Application::QuitRequested()) {
        Frame();
        WaitForNextFrame();
    }
}

void Runtime::Frame() {
    const double now = _platform.clock->Now();
    // The start moves on even in paused frames, so a long pause does not arrive as one huge step:
    // after it, the first frame covers only the time since the last poll, about 0.05 s.
    const double elapsed = now - std::exchange(_frameStart, now);
    TakePlatformEvents(*_platform.events, _paused);
    if (_paused) {
        return;
    }
    Time::BeginFrame(elapsed);
    Scene& scene = Scene::Current();
    Scheduler& scheduler = Scheduler::Current();

    PointerRouter::RouteInput();
    scene.Settle();
    RunPhysicsSteps(scene, scheduler);
    scene.Settle();
    RunUpdates(scene, scheduler);
    scene.Settle();
    scene.RunAfterFrame();
    Lifetime::Current().Flush();
    Layout::Update();
    // A hidden window skips only the drawing; game time, timers and saving go on.
    if (_platform.display->IsVisible()) {
        Log::Guard(Graphics::DrawFrame);
    }
    EndFrame(scheduler);
}

void Runtime::WaitForNextFrame() {
    // A rate of 0 or less means no wait at all.
    if (const int rate = _paused ? PollsPerSecondWhilePaused : Application::TargetFrameRate(); rate > 0) {
        // At 60 frames a second, a frame due at 10.000 s is followed by one due at 10.017 s, even
        // if the sleep ran over. If the clock already stands at 10.050 s, that time is taken
        // instead, so missed frames are not made up in a burst.
        _nextFrame = std::max(_nextFrame + 1.0 / rate, _platform.clock->Now());
        _platform.clock->SleepUntil(_nextFrame);
    }
}

} // namespace Engine
