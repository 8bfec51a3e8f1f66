/*
 * Decodes SVG and PNG bytes through SDL_image into one array of RGBA pixels, and reads, repairs
 * and saves that array. Both decoders end in `ToBitmap`, which checks the result and copies it out
 * of SDL's surface. Rows are stored from the top, and only `At` counts y from the bottom.
 */
#include "engine/render/textures/Bitmap.h"

#include "engine/core/Errors.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <climits>

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int BytesPerPixel = sizeof(Color32);

// The stream reads the caller's bytes in place. Both callers hold it as a temporary, which closes
// it at the end of the statement, after the picture has been loaded.
std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// A failed load arrives as null and stays null, so one check covers loading and conversion alike.
Bitmap ToBitmap(const Surface& loaded) {
    const Surface picture(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!picture || picture->w < 1 || picture->h < 1) {
        throw ContentError(fmt::format("expected an SVG or PNG picture ({})", SDL_GetError()));
    }
    const auto* pixels = static_cast<const Color32*>(picture->pixels);
    // At four bytes a pixel SDL pads no row, so the rows can be copied as one block.
    return {picture->w, picture->h, {pixels, pixels + static_cast<std::ptrdiff_t>(picture->w) * picture->h}};
}

} // namespace

Bitmap::Bitmap(int width, int height, std::vector<Color32> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    // `SDL_FALSE` leaves the closing to the temporary stream; otherwise it would be closed twice.
    return ToBitmap(Surface(IMG_Load_RW(Open(bytes).get(), SDL_FALSE), SDL_FreeSurface));
}

Bitmap Bitmap::DecodeSvg(std::string_view bytes, int width, int height) {
    return ToBitmap(Surface(IMG_LoadSizedSVG_RW(Open(bytes).get(), width, height), SDL_FreeSurface));
}

Color32 Bitmap::At(int x, int y) const {
    if (x < 0 || x >= _width || y < 0 || y >= _height) {
        throw std::out_of_range(fmt::format("({}, {}) is outside a picture of {} x {}", x, y, _width, _height));
    }
    // In a picture 4 wide and 3 high, (1, 0) is in the last stored row: (3 - 1 - 0) * 4 + 1 = 9.
    return _pixels[(static_cast<std::size_t>(_height - 1 - y) * static_cast<std::size_t>(_width)) +
                   static_cast<std::size_t>(x)];
}

std::span<const std::uint8_t> Bitmap::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(_pixels.data()), _pixels.size() * BytesPerPixel};
}

// A breadth-first flood that starts from all visible pixels at once, so each clear pixel is
// reached by the fewest steps up, down or sideways. Without a visible pixel the queue stays empty
// and nothing changes.
void Bitmap::BleedColors() {
    std::vector<std::uint8_t> colored(_pixels.size());
    std::vector<std::size_t> queue;
    queue.reserve(_pixels.size());
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        if (_pixels[i].a > 0) {
            colored[i] = true;
            queue.push_back(i);
        }
    }

    const auto width = static_cast<std::size_t>(_width);
    for (std::size_t next = 0; next < queue.size() && queue.size() < _pixels.size(); ++next) {
        const std::size_t from = queue[next];
        const std::size_t x = from % width;
        // Above the first row the index wraps round, and so is out of range too.
        for (const std::size_t to :
             {x > 0 ? from - 1 : from, x + 1 < width ? from + 1 : from, from - width, from + width}) {
            // At the left or right edge `to` is the pixel itself, which is already coloured and so
            // is skipped.
            if (to < _pixels.size() && !colored[to]) {
                colored[to] = true;
                _pixels[to] = {_pixels[from].r, _pixels[from].g, _pixels[from].b, 0};
                queue.push_back(to);
            }
        }
    }
}

// The surface borrows the pixel array, so freeing it leaves the bitmap's pixels in place.
void Bitmap::SavePng(const std::filesystem::path& path) const {
    // SDL asks for writable pixels, but only reads them.
    const Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(_pixels.data()), _width, _height,
                                                             BytesPerPixel * CHAR_BIT, _width * BytesPerPixel,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!picture || IMG_SavePNG(picture.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write \"{}\": {}", path.string(), SDL_GetError()));
    }
}

} // namespace Engine
