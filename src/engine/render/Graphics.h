#pragma once

#include "engine/core/Handle.h"
#include "engine/render/textures/Bitmap.h"

namespace Engine {

class OverlayList;
class RenderTexture;
struct Paint;

struct RenderStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the scene's cameras and the overlay. Nothing touches the device until something is drawn.
namespace Graphics {

/// `fill` runs once for every drawn frame, with an empty list.
void SetOverlaySource(std::function<void(OverlayList&)> fill);

/// Draws a frame and shows it on the display.
void DrawFrame();
/// Draws a frame now, at the screen's size, and returns it without showing it.
Bitmap Capture();
/// The same into a PNG file. When that fails, an error is logged and the result is false.
[[nodiscard]] bool CaptureScreen(const std::filesystem::path& path);

/// Stretches the texture over the screen. It has an effect only from a camera's `BeforeRender`; the target of the
/// camera is bound afresh afterwards, so there is no active target to restore.
void BlitToScreen(RenderTexture& source);

/// Compiles what drawing with the paint needs: now, or before the next drawn frame while the display is hidden.
void WarmUp(const Paint& paint);

void SetVerticalSync(bool on);

/// Of the frame that was drawn last.
RenderStatistics Statistics();

} // namespace Graphics

} // namespace Engine
