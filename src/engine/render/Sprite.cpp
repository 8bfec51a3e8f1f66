/*
 * Reads the size and the nine-slice border from an SVG's root tag and draws the picture into
 * textures on demand. Decode keeps the source text; TextureFor rounds a requested scale up to a
 * step and looks for that step's texture, and Rasterise draws it when there is none. Rasterise
 * also updates the record of whether the middle slice is opaque.
 */
#include "engine/render/Sprite.h"

#include "engine/content/Describe.h"
#include "engine/render/textures/Bitmap.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Engine {

namespace {

// Neighbouring steps differ by a factor of about 1.41, as in the scales 1, 1.41, 2 and 2.83.
constexpr float StepsPerDoubling = 2;
/// In pixels, for a texture's longer side. Every OpenGL ES 3.0 device takes the largest.
constexpr float SmallestSide = 16;
constexpr float LargestSide = 2048;
constexpr float WorldPixelScale = 2;
/// Keeps a scale that is a step but for rounding from taking the next one.
constexpr float StepTolerance = 0.01F;

// The result is a view into the argument, without the closing bracket, and is valid only as long
// as that text lives.
std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) {
        throw ContentError("expected an SVG picture");
    }
    return svg.substr(start, svg.find('>', start) - start);
}

std::optional<std::string> FindAttribute(std::string_view tag, std::string_view name) {
    // Line breaks, tabs and single quotes are normalised in a copy, so that one search pattern is
    // enough. The space in front of the name keeps "width" from matching inside "stroke-width".
    std::string spaced(tag);
    std::ranges::replace_if(spaced, [](char each) { return each == '\n' || each == '\t'; }, ' ');
    std::ranges::replace(spaced, '\'', '"');
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t found = spaced.find(opening);
    if (found == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t start = found + opening.size();
    return spaced.substr(start, spaced.find('"', start) - start);
}

float ReadLength(std::string_view tag, std::string_view name) {
    std::istringstream text(FindAttribute(tag, name).value_or(""));
    float length = 0;
    std::string unit;
    // A missing attribute reads as an empty text, which leaves the length at 0 and is refused
    // below. "50%" gives 50 with the unit "%" and is refused as well.
    text >> length >> unit;
    if (length <= 0 || !(unit.empty() || unit == "px")) {
        throw ContentError(fmt::format("expected a \"{}\" in pixels on the root element", name));
    }
    return length;
}

Sprite::Border ReadBorder(std::string_view tag, Vec2 size) {
    std::istringstream text(FindAttribute(tag, "data-border").value_or("0 0 0 0"));
    Sprite::Border border;
    text >> border.left >> border.bottom >> border.right >> border.top;
    // Borders may meet but not overlap: 8 and 8 fit a width of 16, while 8 and 9 do not.
    if (!text || std::min({border.left, border.bottom, border.right, border.top}) < 0 ||
        border.left + border.right > size.x || border.bottom + border.top > size.y) {
        throw ContentError(R"(expected a "data-border" of "left bottom right top" that fits the picture)");
    }
    return border;
}

/// Whether the middle slice of the picture, and a pixel round it, is opaque.
bool IsOpaqueInside(const Bitmap& picture, Sprite::Border border, Vec2 size) {
    const Vec2 scale = Vec2(picture.Width(), picture.Height()) / size;
    const auto first = [](float edge) { return std::max(static_cast<int>(std::floor(edge)) - 1, 0); };
    const auto last = [](float edge, int side) { return std::min(static_cast<int>(std::ceil(edge)) + 1, side); };
    // The ends are exclusive. For a width of 64 with borders of 16 in a bitmap 128 wide, the scale
    // is 2 and the columns run from 32 - 1 = 31 up to, but not including, 96 + 1 = 97.
    const int left = first(border.left * scale.x);
    const int right = last((size.x - border.right) * scale.x, picture.Width());
    const int bottom = first(border.bottom * scale.y);
    const int top = last((size.y - border.top) * scale.y, picture.Height());
    if (left >= right || bottom >= top) {
        return false;
    }
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            if (picture.At(x, y).a != Color32().a) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

ENGINE_DESCRIBE(Sprite, Asset, "Engine.Sprite") {}

Handle<Texture> Sprite::TextureFor(float pixelScale) {
    const float longerSide = std::max(_size.x, _size.y);
    const float largest = LargestSide / longerSide;
    const float wanted = std::min(std::max(SmallestSide / longerSide, pixelScale), largest);
    // For a sprite of 64 by 32 and a scale of 1.5, log2 gives 0.585, doubled 1.17, and so step 2.
    // That is a scale of 2 and a texture of 128 by 64. Scales below 1 give negative steps, which
    // the map takes as keys.
    const float step = std::ceil(std::log2(wanted) * StepsPerDoubling - StepTolerance);

    Handle<Texture>& texture = _textures[static_cast<int>(step)];
    if (!texture) {
        // Rounding up can pass the limit, so it is applied again: a longer side of 100 allows
        // 20.48, but its step would give 22.63.
        texture = Rasterise(std::min(std::exp2(step / StepsPerDoubling), largest));
    }
    return texture;
}

Handle<Texture> Sprite::WorldTexture() {
    return TextureFor(WorldPixelScale);
}

void Sprite::Decode(const std::string& bytes) {
    const std::string_view root = RootTag(bytes);
    // The size has to be known before the border, which is checked against it.
    _size = {ReadLength(root, "width"), ReadLength(root, "height")};
    _border = ReadBorder(root, _size);
    _svg = bytes;
}

void Sprite::Validate() {
    // Refuses without looking, because a sprite describes no fields and gets its content from
    // Decode.
    throw ContentError("expected the name of an .svg file for a sprite");
}

Handle<Texture> Sprite::Rasterise(float pixelScale) {
    // The shorter side comes out exact, since a pixel too many shows most there.
    const float shorterSide = std::min(_size.x, _size.y);
    const float pixels = std::max(std::floor(shorterSide * pixelScale), 1.0F);
    const int side = static_cast<int>(pixels);
    // Only the shorter side is passed and the other is 0: a picture of 100 by 30 at a scale of
    // 1.41 asks for a height of 42.
    Bitmap picture = Bitmap::DecodeSvg(_svg, _size.x == shorterSide ? side : 0, _size.x == shorterSide ? 0 : side);
    if (_border != Border()) {
        // One texture with a transparent middle settles the answer as false for good, and later
        // pictures are then not scanned.
        _opaqueMiddle = _opaqueMiddle.value_or(true) && IsOpaqueInside(picture, _border, _size);
    }
    picture.BleedColors();

    const std::span<const std::uint8_t> bytes = picture.Bytes();
    const Handle<Texture> texture =
        Texture::Create(Name(), picture.Width(), picture.Height(), PixelFormat::Rgba8, {bytes.begin(), bytes.end()});
    return texture;
}

} // namespace Engine
