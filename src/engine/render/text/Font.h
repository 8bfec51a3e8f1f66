#pragma once

#include "engine/core/Rect.h"
#include "engine/render/meshes/Geometry.h"
#include "engine/render/textures/Texture.h"

#include <optional>
#include <unordered_map>

namespace Engine {

class Typeface;

/// A character's picture, with room for an outline all round.
struct GlyphQuad {
    Rect rect;
    /// In the font's atlas. `uv.Min()` belongs at `rect.Min()`.
    Rect uv;

    /// At z = 0. `outlineWidth` is a share of the font size, up to `Font::WidestOutline`.
    std::array<Vertex, 4> Corners(Color32 fill, Color32 outline = {}, float outlineWidth = 0) const;
};

/// A TrueType font whose glyphs are drawn on first use into one atlas of distance fields, which serves every size.
/// Lengths are in ems.
class Font : public Asset {
    ENGINE_TYPE(Font);

public:
    static constexpr float WidestOutline = 0.135F;

    /// Lato Black.
    static Handle<Font> Default();

    Font();
    ~Font() override;

    float CapHeight() const;
    float LineHeight() const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    /// Placed for a pen at the origin, on the baseline; empty for a character without ink. It stays valid.
    GlyphQuad Glyph(char32_t character);
    /// One channel: 0.5 on a glyph's edge, rising inwards.
    Handle<Texture> Atlas() const { return _atlas; }

private:
    void Decode(const std::string& bytes) override;
    void Validate() override;
    GlyphQuad AddToAtlas(char32_t character);
    std::optional<glm::ivec2> FindRoom(glm::ivec2 size);

    std::unique_ptr<Typeface> _typeface;
    Handle<Texture> _atlas;
    std::unordered_map<char32_t, GlyphQuad> _glyphs;
    /// The atlas fills shelf by shelf; this is the next free place on the current one.
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
};

} // namespace Engine
