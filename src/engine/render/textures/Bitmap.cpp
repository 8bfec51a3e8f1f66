#include "engine/render/textures/Bitmap.h"

#include "engine/core/Errors.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <climits>

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int BytesPerPixel = sizeof(Color32);

} // namespace

Bitmap::Bitmap(int width, int height, std::vector<Color32> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                         SDL_FreeSurface);
    const Surface picture(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!picture || picture->w < 1 || picture->h < 1) {
        throw ContentError(fmt::format("expected an SVG or PNG picture ({})", SDL_GetError()));
    }
    const auto* pixels = static_cast<const Color32*>(picture->pixels);
    return {picture->w, picture->h, {pixels, pixels + static_cast<std::ptrdiff_t>(picture->w) * picture->h}};
}

Color32 Bitmap::At(int x, int y) const {
    if (x < 0 || x >= _width || y < 0 || y >= _height) {
        throw std::out_of_range(fmt::format("({}, {}) is outside a picture of {} x {}", x, y, _width, _height));
    }
    return _pixels[static_cast<std::size_t>((_height - 1 - y) * _width + x)];
}

std::span<const std::uint8_t> Bitmap::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(_pixels.data()), _pixels.size() * BytesPerPixel};
}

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
