/*
 * Keeps a texture's pixels in memory, with one range of rows that the device has yet to take.
 * `Create` and `Decode` both go through `Assign`, which makes a zeroed buffer, and `SetPixels`,
 * which copies a block in and widens the range.
 */
#include "engine/render/textures/Texture.h"

#include "engine/content/Describe.h"
#include "engine/render/textures/Bitmap.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

ENGINE_DESCRIBE(Texture, Asset, "Engine.Texture") {}

Handle<Texture> Texture::Create(std::string name, int width, int height, PixelFormat format,
                                std::vector<std::uint8_t> pixels) {
    const Handle<Texture> texture = Assets::Create<Texture>(std::move(name));
    texture->Assign(width, height, format, std::move(pixels));
    return texture;
}

void Texture::Assign(int width, int height, PixelFormat format, std::vector<std::uint8_t> pixels) {
    SetSize(width, height);
    // The format comes before `ByteCount`, which reads it.
    _format = format;
    _pixels.assign(ByteCount(width, height), 0);
    _changed = {0, height};
    if (!pixels.empty()) {
        SetPixels(0, 0, width, height, pixels);
    }
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    // Subtracting from the size avoids the overflow that `x + width` could cause. An empty buffer
    // is refused too, which covers textures that were only given a size.
    const bool inside = std::min({x, y, width, height}) >= 0 && width <= _width - x && height <= _height - y;
    if (!inside || _pixels.empty() || pixels.size() != ByteCount(width, height)) {
        throw std::out_of_range(fmt::format("The pixels do not fit the texture \"{}\"", Name()));
    }
    for (int row = 0; row < height; ++row) {
        // Goes row by row, since the texture's rows may be longer than the block's.
        std::ranges::copy(pixels.subspan(ByteCount(width, row), ByteCount(width, 1)),
                          _pixels.data() + ByteCount(_width, y + row) + ByteCount(x, 1));
    }
    // An empty range must not be merged, or its `first` of 0 would pull in all rows above the
    // block. Otherwise the union is kept: rows 2 to 5 and then 8 to 10 become 2 to 10.
    const bool unchanged = _changed.first == _changed.end;
    _changed = {unchanged ? y : std::min(_changed.first, y), std::max(_changed.end, y + height)};
}

void Texture::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument(fmt::format("The texture \"{}\" cannot be {} x {} pixels", Name(), width, height));
    }
    _width = width;
    _height = height;
}

void Texture::Decode(const std::string& bytes) {
    const Bitmap picture = Bitmap::Decode(bytes);
    Assign(picture.Width(), picture.Height(), PixelFormat::Rgba8);
    SetPixels(0, 0, _width, _height, picture.Bytes());
}

std::size_t Texture::ByteCount(int width, int height) const {
    const std::size_t perPixel = _format == PixelFormat::Rgba8 ? sizeof(Color32) : 1;
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * perPixel;
}

} // namespace Engine
