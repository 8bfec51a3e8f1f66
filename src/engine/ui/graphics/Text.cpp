/*
 * Sets a text into glyph quads, keeps them, and writes them to the mesh, outlines before letters.
 * `Glyphs` arranges the text anew only when the rectangle differs from the one it last used, or
 * when `SetText` has emptied that record. `PreferredSize` and `SizeThatFits` measure with the same
 * font and style that the arranging uses, so what they promise holds for the glyphs.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/content/Describe.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/graphics/UiMesh.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// Each try is 5 % smaller than the one before: 48, 45.6, 43.32.
constexpr float ShrinkStep = 0.95F;
/// A share of the authored size.
constexpr float SmallestShrink = 0.2F;

} // namespace

ENGINE_DESCRIBE(Text, Graphic, "Engine.Text") {
    type.Field("text", &Text::_text);
    type.Field("font", &Text::_font);
    type.Field("size", &Text::_size);
    type.Field("alignment", &Text::_alignment);
    type.Field("wrap", &Text::_wrap);
    type.Field("shrinkToFit", &Text::_shrinkToFit);
    type.Field("lineSpacing", &Text::_lineSpacing);
    type.Field("outlineColor", &Text::_outlineColor);
    type.Field("outlineWidth", &Text::_outlineWidth);
}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        // The kept glyphs are checked against the rectangle alone, so a new text has to discard
        // them here.
        _glyphsBox.reset();
        InvalidateLayout();
    }
}

float Text::PreferredSize(UiAxis axis) const {
    // A height depends on where lines wrap, so the rectangle must have its final width before it
    // is asked for. A width is measured as if there were endless room.
    const float wrapWidth = axis == Vertical ? GetRectTransform().Size().x : std::numeric_limits<float>::infinity();
    // Rounded up, so that a text which is given its preferred width never wraps.
    return std::ceil(TextLayout::Measure(GetFont(), _text, Style(_size), wrapWidth)[axis]);
}

Handle<Texture> Text::BuildMesh(UiMesh& mesh) {
    // All outlines go first, or each would cut into the letter before it.
    if (_outlineWidth > 0) {
        const Color outline = _outlineColor.WithAlpha(_outlineColor.a * Alpha());
        for (const GlyphQuad& glyph : Glyphs()) {
            mesh.AddQuad(glyph.Corners(outline, outline, _outlineWidth));
        }
    }
    // The second pass covers the letters' insides, which the first has filled with the outline
    // colour. Its own outline is clear, so it leaves the rims alone.
    for (const GlyphQuad& glyph : Glyphs()) {
        mesh.AddQuad(glyph.Corners(GetColor(), Colors::Clear));
    }
    return GetFont().Atlas();
}

void Text::Validate() {
    Graphic::Validate();
    if (_size <= 0 || _outlineWidth < 0 || _outlineWidth > Font::WidestOutline) {
        throw ContentError(
            fmt::format("the size must be above 0, and the outline width from 0 to {}", Font::WidestOutline));
    }
}

Handle<Material> Text::DefaultMaterial() const {
    return Material::DefaultText();
}

Font& Text::GetFont() const {
    return *(_font ? _font : Font::Default());
}

TextStyle Text::Style(float size) const {
    // The alignment's point has shares of 0, 0.5 or 1, which double to 0, 1 or 2: the centre gives
    // 1 and 1. Both enums must number their values in that order, from the left and from the
    // bottom.
    const glm::ivec2 steps(PointOf(_alignment) * 2.0F);
    return {.size = size,
            .horizontal = static_cast<HorizontalAlignment>(steps.x),
            .vertical = static_cast<VerticalAlignment>(steps.y),
            .wrap = _wrap,
            .lineSpacing = _lineSpacing};
}

float Text::SizeThatFits(Vec2 room) const {
    const auto overflows = [&](float size) {
        return glm::any(glm::greaterThan(TextLayout::Measure(GetFont(), _text, Style(size), room.x), room));
    };
    float size = _size;
    // The limit is tested before a step, not after it: 48 may end at about 9.3, just under its
    // fifth of 9.6, and the text may still overflow then.
    while (size > _size * SmallestShrink && overflows(size)) {
        size *= ShrinkStep;
    }
    return size;
}

const std::vector<GlyphQuad>& Text::Glyphs() {
    // An empty `_glyphsBox` differs from every rectangle, so the first call and the one after a
    // new text always arrange.
    if (const Rect& box = GetRectTransform().LocalRect(); _glyphsBox != box) {
        _glyphs = TextLayout::Arrange(GetFont(), _text, Style(_shrinkToFit ? SizeThatFits(box.Size()) : _size), box);
        _glyphsBox = box;
    }
    return _glyphs;
}

} // namespace Engine
