#pragma once

#include "engine/content/Asset.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Engine {

enum class PixelFormat {
    /// Four bytes a pixel, with straight alpha. Gets mipmaps.
    Rgba8,
    /// One byte a pixel, such as a distance field. Gets none.
    R8
};

/// A picture for shaders to read. Its pixels stay in memory, row after row from the top, and reach the device when
/// it is drawn. A content file for one is an SVG or a PNG.
class Texture : public Asset {
    ENGINE_TYPE(Texture);

public:
    /// The rows from `first` up to, but without, `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// All zero when no pixels are given.
    static Handle<Texture> Create(std::string name, int width, int height, PixelFormat format,
                                  std::vector<std::uint8_t> pixels = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    std::span<const std::uint8_t> Pixels() const { return _pixels; }

    /// Replaces the size and the pixels, as `Create` sets them.
    void Assign(int width, int height, PixelFormat format, std::vector<std::uint8_t> pixels = {});
    /// Replaces a block that lies within the texture; `y` counts from the first row.
    void SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// For the device: what has changed since it last asked.
    Rows TakeChangedRows() { return std::exchange(_changed, {}); }

protected:
    /// For textures whose pixels exist only on the device.
    void SetSize(int width, int height);

private:
    void Decode(const std::string& bytes) override;
    std::size_t ByteCount(int width, int height) const;

    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::Rgba8;
    std::vector<std::uint8_t> _pixels;
    Rows _changed;
};

} // namespace Engine
