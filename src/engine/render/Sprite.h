#pragma once

#include "engine/core/Math.h"
#include "engine/render/textures/Texture.h"

#include <map>
#include <optional>

namespace Engine {

/// A picture from an SVG file, which is sharp at any size.
class Sprite : public Asset {
    ENGINE_TYPE(Sprite);

public:
    /// The edges that keep their size when the sprite is nine-sliced, in reference pixels.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool operator==(const Border&) const = default;
    };

    /// In reference pixels: the root element's `width` and `height`.
    Vec2 Size() const { return _size; }
    /// The root element's `data-border="left bottom right top"`; all zero without one.
    Border GetBorder() const { return _border; }
    /// Whether the middle of its nine slices has no transparency in any texture drawn of it so far, the pixels
    /// round it that filtering reads included; false before the first and for a sprite without a border.
    bool HasOpaqueMiddle() const { return _opaqueMiddle.value_or(false); }

    /// The picture with at least `pixelScale` pixels to a reference pixel, up to a largest size. Scales are rounded up
    /// to a few steps, each drawn on first use and kept for the run.
    Handle<Texture> TextureFor(float pixelScale);
    /// For the 3D scene, where its size on the screen keeps changing: one texture, so that its users are one batch.
    Handle<Texture> WorldTexture();

private:
    void Decode(const std::string& bytes) override;
    void Validate() override;
    Handle<Texture> Rasterise(float pixelScale);

    std::string _svg;
    Vec2 _size{0};
    Border _border;
    std::optional<bool> _opaqueMiddle;
    /// By step.
    std::map<int, Handle<Texture>> _textures;
};

} // namespace Engine
