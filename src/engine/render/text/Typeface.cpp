/*
 * Reads a TrueType font through SDL_ttf at one fixed pixel size and answers in those pixels.
 * Rasterise measures a glyph, renders it and cuts out the inked part, with its offset from the pen
 * on the baseline. The object owns the font's bytes as well as the open font.
 */
#include "engine/render/text/Typeface.h"

#include "engine/core/Errors.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

namespace Engine {

namespace {

// Counted from the pen and the baseline, upwards. The zeros stand if the font cannot supply the
// glyph, and Rasterise then takes it for one without ink.
struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

Metrics Measure(TTF_Font* font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top, &metrics.advance);
    return metrics;
}

/// `area` counts from the surface's top left corner and may reach beyond it.
GrayImage Crop(const SDL_Surface& surface, SDL_Rect area) {
    GrayImage image{area.w, area.h};
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    // SDL stores the top row first and GrayImage the bottom row first, so the rows are read
    // upwards.
    for (int y = area.y + area.h - 1; y >= area.y; --y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            // Only the right and bottom sides are tested, so `area` must not start at a negative
            // position. Rows are `pitch` bytes apart, which can be more than the width.
            image.pixels.push_back(x < surface.w && y < surface.h ? pixels[y * surface.pitch + x] : 0);
        }
    }
    return image;
}

} // namespace

Typeface::Typeface(std::string bytes, int pixelsPerEm) : _bytes(std::move(bytes)) {
    if (TTF_Init() != 0) {
        throw ContentError(std::string("fonts cannot be read: ") + TTF_GetError());
    }
    // SDL_ttf goes on reading from this memory while the font is open, so `_bytes` must not change
    // or go before it. SDL_TRUE leaves closing the stream to SDL_ttf.
    _font = TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())), SDL_TRUE, pixelsPerEm);
    if (!_font) {
        // The destructor does not run when a constructor throws, so the TTF_Init above is balanced
        // here.
        TTF_Quit();
        throw ContentError("expected a TrueType font");
    }
    TTF_SetFontHinting(_font, TTF_HINTING_NONE);
}

Typeface::~Typeface() {
    // The font has to be closed while the library is still running.
    TTF_CloseFont(_font);
    TTF_Quit();
}

int Typeface::CapHeight() const {
    return Measure(_font, U'H').top;
}

int Typeface::LineHeight() const {
    return TTF_FontLineSkip(_font);
}

int Typeface::Advance(char32_t character) const {
    return Measure(_font, character).advance;
}

int Typeface::Kerning(char32_t left, char32_t right) const {
    return TTF_GetFontKerningSizeGlyphs32(_font, left, right);
}

Typeface::Shape Typeface::Rasterise(char32_t character) const {
    const Metrics metrics = Measure(_font, character);
    if (metrics.right <= metrics.left) {
        return {};
    }
    // In a shaded surface, a pixel's palette index is its coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(_font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), &SDL_FreeSurface);
    if (!surface) {
        return {};
    }
    // The surface starts at the pen and the ascent, unless the glyph reaches beyond them.
    const SDL_Rect ink{std::max(metrics.left, 0), std::max(TTF_FontAscent(_font) - metrics.top, 0),
                       metrics.right - metrics.left, metrics.top - metrics.bottom};
    // The offset keeps the true left side even where the crop was clamped: at -3 the crop starts
    // in column 0, and the picture still belongs 3 pixels left of the pen.
    return {Crop(*surface, ink), Vec2(metrics.left, metrics.bottom)};
}

} // namespace Engine
