#pragma once

#include "engine/platform/Display.h"
#include "engine/platform/sdl/GlWindow.h"
#include "engine/platform/sdl/SdlSubsystem.h"

#include <optional>

namespace Engine {

/// A display that needs neither a monitor nor a GPU. It costs nothing until something is drawn to it.
class OffscreenDisplay final : public Display {
public:
    OffscreenDisplay(glm::ivec2 size, float dpi, Rect safeArea) : _size(size), _dpi(dpi), _safeArea(safeArea) {}

    glm::ivec2 ScreenSize() const override { return _size; }
    glm::ivec2 DrawableSize() const override { return _size; }
    float Dpi() const override { return _dpi; }
    Rect SafeArea() const override { return _safeArea; }
    bool IsVisible() const override { return false; }

    void MakeContextCurrent() override;
    void Present() override {}
    void SetVerticalSync(bool /*on*/) override {}

    void SetSafeArea(Rect safeArea) { _safeArea = safeArea; }

private:
    glm::ivec2 _size;
    float _dpi;
    Rect _safeArea;
    std::optional<SdlSubsystem> _video;
    std::optional<GlWindow> _window;
};

} // namespace Engine
