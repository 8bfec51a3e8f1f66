#pragma once

#include "engine/render/gl/Device.h"

namespace Engine {
class Camera;
class Display;
class Renderer;
} // namespace Engine

namespace Engine::Gl {

/// Paints whole frames: the cameras by depth, then the overlay. An overlay that covers the screen in an opaque colour
/// leaves the cameras out, unannounced: nothing that they draw could be seen. The display's context is current while
/// it lives.
class FramePainter {
public:
    explicit FramePainter(Display& display) : _display(display) {}

    void PaintDisplay(const OverlayList& overlay);
    /// At the screen's size, whatever the window's is.
    Bitmap PaintBitmap(const OverlayList& overlay);
    /// Does nothing outside a frame.
    void BlitToScreen(RenderTexture& source);
    /// Draws with the paint where it does not show: some drivers finish compiling only then.
    void WarmUp(const Paint& paint);

    bool IsPainting() const { return _screen.has_value(); }
    const RenderStatistics& Statistics() const { return _device.Statistics(); }

private:
    void PaintFrame(const Target& screen, const OverlayList& overlay);
    void PaintCameras(const Target& screen);
    void PaintCamera(const Camera& camera);
    std::vector<const DrawList::Batch*> CollectSeenBy(const Camera& camera);
    Target TargetOf(const Camera& camera);
    void FinishMultisampling();

    Display& _display;
    Device _device;
    DrawList _list;
    /// Where the frame in hand goes.
    std::optional<Target> _screen;
    /// Stands in for the screen, from a camera that clears it until a blit or the overlay.
    std::optional<Framebuffer> _multisampled;
    bool _multisampling = false;
};

} // namespace Engine::Gl
