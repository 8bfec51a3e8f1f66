/*
 * Hands out glyph quads in ems and keeps the glyph pictures in one atlas. The first request for a
 * character rasterises it, makes its distance field, finds room and uploads it; later requests
 * only look up the stored quad. Decode has to run before the rest, because it creates the typeface
 * and the atlas that the other methods use.
 */
#include "engine/render/text/Font.h"

#include "engine/content/Content.h"
#include "engine/content/Describe.h"
#include "engine/core/Log.h"
#include "engine/render/text/Typeface.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int TexelsPerEm = 80;
constexpr int PixelsPerTexel = 2;
// Glyphs are rasterised at twice the resolution of the field, 160 pixels to the em.
constexpr int PixelsPerEm = TexelsPerEm * PixelsPerTexel;
/// How far a field reaches to either side of the edge, in texels.
constexpr int Spread = 12;
// The half of the value range outside the edge spans `Spread` texels, so an em is worth 0.5 * 80 /
// 12, about 3.33.
constexpr float FieldValuesPerEm = 0.5F * TexelsPerEm / Spread;
/// Holds about six hundred glyphs.
constexpr int AtlasSide = 2048;

float ToEms(int pixels) {
    return static_cast<float>(pixels) / PixelsPerEm;
}

} // namespace

std::array<Vertex, 4> GlyphQuad::Corners(Color32 fill, Color32 outline, float outlineWidth) const {
    // The widest outline comes to 0.135 * 3.33 = 0.45, just short of the 0.5 at which the field
    // runs out.
    const float reach = Math::Clamp(outlineWidth, 0.0F, Font::WidestOutline) * FieldValuesPerEm;
    const auto corner = [&](Vec2 share) {
        return Vertex{Vec3(rect.Min() + rect.Size() * share, 0), uv.Min() + uv.Size() * share, fill, outline, reach};
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

ENGINE_DESCRIBE(Font, Asset, "Engine.Font") {}

Handle<Font> Font::Default() {
    return Content::Load<Font>("fonts/Lato-Black.ttf");
}

// Both are defined here because destroying the `unique_ptr` needs the complete Typeface, which the
// header only declares.
Font::Font() = default;
Font::~Font() = default;

float Font::CapHeight() const {
    return ToEms(_typeface->CapHeight());
}

float Font::LineHeight() const {
    return ToEms(_typeface->LineHeight());
}

float Font::Advance(char32_t character) const {
    return ToEms(_typeface->Advance(character));
}

float Font::Kerning(char32_t left, char32_t right) const {
    return ToEms(_typeface->Kerning(left, right));
}

GlyphQuad Font::Glyph(char32_t character) {
    // Empty quads are stored too, so a character that found no room is tried, and its error
    // logged, only once.
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) {
        entry->second = AddToAtlas(character);
    }
    return entry->second;
}

void Font::Decode(const std::string& bytes) {
    _typeface = std::make_unique<Typeface>(bytes, PixelsPerEm);
    _atlas = Texture::Create(Name(), AtlasSide, AtlasSide, PixelFormat::R8);
}

void Font::Validate() {
    throw ContentError("expected the name of a .ttf file for a font");
}

GlyphQuad Font::AddToAtlas(char32_t character) {
    const Typeface::Shape shape = _typeface->Rasterise(character);
    if (shape.coverage.pixels.empty()) {
        return {};
    }
    const GrayImage field = MakeDistanceField(shape.coverage, PixelsPerTexel, Spread);
    const std::optional<glm::ivec2> place = FindRoom({field.width, field.height});
    if (!place) {
        Log::Error("The font \"{}\" has no room left for U+{:04X}", Name(), static_cast<std::uint32_t>(character));
        return {};
    }
    _atlas->SetPixels(place->x, place->y, field.width, field.height, field.pixels);

    // From the middle of the outermost texels, so that filtering never reaches a neighbour.
    const Vec2 first(0.5F);
    const Vec2 last = Vec2(field.width, field.height) - first;
    // Takes off the margin, so that texel `Spread` lands on the glyph's offset: an offset of 8
    // pixels gives (4 + 12 - 12) / 80 = 0.05 em.
    const auto toEms = [&](Vec2 texel) {
        return (shape.offset / Vec2(PixelsPerTexel) + texel - Vec2(Spread)) / Vec2(TexelsPerEm);
    };
    const auto toUv = [&](Vec2 texel) { return (Vec2(*place) + texel) / Vec2(AtlasSide); };
    return {Rect::FromCorners(toEms(first), toEms(last)), Rect::FromCorners(toUv(first), toUv(last))};
}

std::optional<glm::ivec2> Font::FindRoom(glm::ivec2 size) {
    // With the cursor at (2000, 0) on a shelf 90 high, a glyph 60 wide does not fit, so it goes to
    // (0, 90) and the cursor moves on to (60, 90).
    if (_cursor.x + size.x > AtlasSide) {
        _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    }
    // The cursor stays where it is, so a lower glyph may still fit later.
    if (_cursor.y + size.y > AtlasSide) {
        return std::nullopt;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, {_cursor.x + size.x, _cursor.y});
}

} // namespace Engine
