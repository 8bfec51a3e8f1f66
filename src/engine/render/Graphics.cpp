/*
 * Turns a request for a picture into one painter call, with the result going to the display, a
 * bitmap or a PNG file. DrawFrame and Capture take the same path: ReadyPainter makes or checks the
 * painter and works off the queue of cold paints, FreshOverlay refills the overlay list, and the
 * painter draws with it. The painter, the queue and the list live in one State from RunState.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/platform/Platform.h"
#include "engine/render/gl/FramePainter.h"

namespace Engine::Graphics {

namespace {

struct State {
    std::function<void(OverlayList&)> fillOverlay;
    OverlayList overlay;
    std::vector<Paint> coldPaints;
    std::optional<Gl::FramePainter> painter;
};

Display& CurrentDisplay() {
    return *Platform::Current().display;
}

/// Ready for a new frame, with everything warmed up that was waiting for it.
Gl::FramePainter& ReadyPainter() {
    State& state = RunState<State>();
    // The painter is made on first use, with the context made current beforehand because OpenGL
    // calls need one.
    if (!state.painter) {
        CurrentDisplay().MakeContextCurrent();
        state.painter.emplace(CurrentDisplay());
    }
    if (state.painter->IsPainting()) {
        throw InvalidOperationError("A frame is already being drawn");
    }
    // The queue is emptied before the loop, so no paint is warmed up twice and one queued
    // meanwhile waits for the next call.
    for (const Paint& paint : std::exchange(state.coldPaints, {})) {
        if (paint.material) {
            state.painter->WarmUp(paint);
        }
    }
    return *state.painter;
}

const OverlayList& FreshOverlay() {
    State& state = RunState<State>();
    state.overlay.Clear();
    if (state.fillOverlay) {
        Log::Guard([&] { state.fillOverlay(state.overlay); });
    }
    return state.overlay;
}

} // namespace

void SetOverlaySource(std::function<void(OverlayList&)> fill) {
    RunState<State>().fillOverlay = std::move(fill);
}

void DrawFrame() {
    // The painter expression is evaluated before the argument, so a nested call throws before it
    // can clear the overlay that the running frame uses.
    ReadyPainter().PaintDisplay(FreshOverlay());
    CurrentDisplay().Present();
}

Bitmap Capture() {
    return ReadyPainter().PaintBitmap(FreshOverlay());
}

bool CaptureScreen(const std::filesystem::path& path) {
    try {
        Capture().SavePng(path);
        return true;
    } catch (const std::exception& error) {
        Log::Error("The screen was not captured. {}", error.what());
        return false;
    }
}

void BlitToScreen(RenderTexture& source) {
    // Goes past ReadyPainter, which throws while a frame is being painted.
    if (std::optional<Gl::FramePainter>& painter = RunState<State>().painter) {
        painter->BlitToScreen(source);
    }
}

void WarmUp(const Paint& paint) {
    RunState<State>().coldPaints.push_back(paint);
    if (CurrentDisplay().IsVisible()) {
        ReadyPainter();
    }
}

void SetVerticalSync(bool on) {
    CurrentDisplay().SetVerticalSync(on);
}

RenderStatistics Statistics() {
    const std::optional<Gl::FramePainter>& painter = RunState<State>().painter;
    return painter ? painter->Statistics() : RenderStatistics();
}

} // namespace Engine::Graphics
