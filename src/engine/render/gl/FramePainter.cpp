/*
 * Paints a frame into the display or into a bitmap of the same picture. Both ways meet in
 * PaintFrame, which starts the device's frame, publishes the lights, draws either the overlay's
 * backdrop or the cameras, and lays the overlay on top. While the cameras are drawn, _screen holds
 * the frame's target, and _multisampling tells whether their picture is still in _multisampled,
 * waiting to be copied there. TargetOf sets that flag; BlitToScreen and FinishMultisampling clear
 * it.
 */
#include "engine/render/gl/FramePainter.h"

#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Engine::Gl {

namespace {

constexpr int ScreenDepthBits = 24;

} // namespace

void FramePainter::PaintDisplay(const OverlayList& overlay) {
    const Rect box = _display.Letterbox();
    // The whole window is cleared before the frame is confined to the letterbox, so the bars
    // around the box are black.
    _device.BeginPass({.size = _display.DrawableSize()});
    Device::Clear(Colors::Black);
    PaintFrame({.origin = box.Min(), .size = box.Size()}, overlay);
}

Bitmap FramePainter::PaintBitmap(const OverlayList& overlay) {
    const glm::ivec2 size = _display.ScreenSize();
    // With equal sizes the display itself is painted and read back. Otherwise the frame goes to a
    // framebuffer that lasts for this call alone. That one has a single sample, since TargetOf
    // brings in multisampling by itself.
    if (_display.DrawableSize() == size) {
        PaintDisplay(overlay);
        return Target{.size = size}.Read();
    }
    Framebuffer picture(size, ScreenDepthBits, 1);
    _device.BeginPass(picture.ForDrawing());
    Device::Clear(Colors::Black);
    PaintFrame(picture.ForDrawing(), overlay);
    return picture.ForReading().Read();
}

void FramePainter::BlitToScreen(RenderTexture& source) {
    if (_screen) {
        // The source covers the whole screen, so samples gathered so far are dropped instead of
        // being copied over it at the end. Later cameras draw straight to the screen until one
        // clears colour and depth again.
        _multisampling = false;
        _device.FramebufferOf(source).ForReading().CopyTo(*_screen);
    }
}

void FramePainter::WarmUp(const Paint& paint) {
    DrawList::Batch batch{.paint = paint};
    batch.triangles.AppendQuad(QuadCorners(Vec3(0), Axis::Right, Axis::Up));
    _device.BeginFrame(QualitySettings::Current().Active());
    // The next frame begins by clearing this pixel.
    _device.BeginPass({.size = {1, 1}});
    _device.Draw(batch);
}

void FramePainter::PaintFrame(const Target& screen, const OverlayList& overlay) {
    _device.BeginFrame(QualitySettings::Current().Active());
    Lighting::Current().PublishTo(ShaderInputs::Global());

    if (const std::optional<Color>& backdrop = overlay.Backdrop()) {
        _device.BeginPass(screen);
        Device::Clear(backdrop);
    } else {
        // _screen is empty again when this returns, so a blit can land between cameras but not
        // during the overlay.
        PaintCameras(screen);
    }
    _device.Draw(overlay, screen, _display.ScreenSize());
}

void FramePainter::PaintCameras(const Target& screen) {
    _screen = screen;
    for (const Handle<Camera> camera : Camera::All()) {
        // A subscriber may switch off or destroy this camera or a later one.
        const auto draws = [&] { return camera && camera->IsActiveAndEnabled(); };
        if (draws()) {
            camera->AnnounceRender();
        }
        if (draws()) {
            Log::Guard([&] { PaintCamera(*camera); }, camera);
        }
    }
    // Has to come before the reset, because it copies into *_screen.
    FinishMultisampling();
    _screen.reset();
}

void FramePainter::PaintCamera(const Camera& camera) {
    const std::vector<const DrawList::Batch*> batches = CollectSeenBy(camera);
    // Shared by all cameras, so it is set anew before the batches of each one are drawn.
    ShaderInputs::Global().vectors["_EyePosition"] = Vec4(camera.GetTransform().Position(), 1);

    _device.BeginPass(TargetOf(camera), camera.WorldToClip());
    switch (camera.GetClearFlags()) {
    case ClearFlags::ColorAndDepth: Device::Clear(camera.BackgroundColor()); break;
    case ClearFlags::Depth: Device::Clear(std::nullopt); break;
    case ClearFlags::Nothing: break;
    }
    for (const DrawList::Batch* batch : batches) {
        _device.Draw(*batch);
    }
}

std::vector<const DrawList::Batch*> FramePainter::CollectSeenBy(const Camera& camera) {
    const LayerMask layers = camera.CullingMask();
    // A camera that sees no layer skips the search through the scene but still clears its target.
    if (layers == LayerMask()) {
        return {};
    }
    _list.Begin(camera.WorldToClip(), camera.GetTransform().Position(), camera.GetTransform().Rotation());
    for (const Handle<Renderer> renderer : Scene::Current().FindComponents<Renderer>()) {
        if (renderer->IsActiveAndEnabled() && layers.Contains(renderer->Owner().Layer())) {
            Log::Guard([&] { renderer->Submit(_list); }, renderer);
        }
    }
    return _list.Finish();
}

Target FramePainter::TargetOf(const Camera& camera) {
    if (const Handle<RenderTexture> texture = camera.TargetTexture()) {
        return _device.FramebufferOf(*texture).ForDrawing();
    }
    const int samples = QualitySettings::Current().Active().antiAliasing;
    // Only a camera that clears everything may start multisampling, because the samples know
    // nothing of what is already on the screen. With 4 samples, a first camera that clears colour
    // and depth goes to _multisampled; a second that clears only depth finds the flag set and
    // draws over it there.
    if (samples > 1 && camera.GetClearFlags() == ClearFlags::ColorAndDepth) {
        if (!_multisampled || !_multisampled->Matches(_screen->size, samples)) {
            _multisampled.emplace(_screen->size, ScreenDepthBits, samples);
        }
        _multisampling = true;
    }
    return _multisampling ? _multisampled->ForDrawing() : *_screen;
}

void FramePainter::FinishMultisampling() {
    if (std::exchange(_multisampling, false)) {
        _multisampled->ForReading().CopyTo(*_screen);
    }
}

} // namespace Engine::Gl
