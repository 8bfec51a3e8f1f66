/*
 * Lays a string out as quads once and keeps them for later draws. The setters drop the kept
 * geometry, `Submit` has `Typeset` rebuild it when it is missing, and `ToWorld` supplies the
 * matrix at each submission. The quads lie in the text's own space, so moving the object or the
 * camera needs no new layout.
 */
#include "engine/render/text/WorldText.h"

#include "engine/content/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

ENGINE_DESCRIBE(WorldText, Renderer, "Engine.WorldText") {
    type.Field("text", &WorldText::_text);
    type.Field("font", &WorldText::_font);
    type.Field("size", &WorldText::_size);
    type.Field("horizontal", &WorldText::_horizontal);
    type.Field("vertical", &WorldText::_vertical);
    type.Field("color", &WorldText::_color);
    type.Field("outlineColor", &WorldText::_outlineColor);
    type.Field("outlineWidth", &WorldText::_outlineWidth);
    type.Field("facesCamera", &WorldText::_facesCamera);
}

void WorldText::SetText(std::string text) {
    _text = std::move(text);
    _geometry.reset();
}

void WorldText::SetColor(Color color) {
    _color = color;
    _geometry.reset();
}

void WorldText::Submit(DrawList& list) {
    // The default is stored in the field before `Typeset` and the atlas lookup, which both
    // dereference the font.
    if (!_font) {
        _font = Font::Default();
    }
    if (!_geometry) {
        _geometry = Typeset();
    }
    if (!_geometry->indices.empty()) {
        const Paint paint = PaintOf();
        list.AddTriangles(
            {paint.material ? paint.material : Material::DefaultText(), _font->Atlas(), paint.sortingOrder}, *_geometry,
            ToWorld(list));
    }
}

void WorldText::Validate() {
    if (_size <= 0 || _outlineWidth < 0 || _outlineWidth > Font::WidestOutline) {
        throw ContentError(
            fmt::format(R"(expected a "size" above 0 and an "outlineWidth" from 0 to {})", Font::WidestOutline));
    }
}

Geometry WorldText::Typeset() const {
    const std::vector<GlyphQuad> glyphs = TextLayout::Arrange(*_font, _text, {_size, _horizontal, _vertical}, {});
    Geometry geometry;
    // All outlines go first, or each would bite into the letter before it. They fade faster than the letters, which
    // they would darken from behind.
    if (_outlineWidth > 0) {
        // The text's alpha counts twice: at 0.5, an opaque outline is drawn with 0.5 * 0.5 = 0.25.
        const Color outline = _outlineColor.WithAlpha(_outlineColor.a * _color.a * _color.a);
        for (const GlyphQuad& glyph : glyphs) {
            geometry.AppendQuad(glyph.Corners(outline, outline, _outlineWidth));
        }
    }
    for (const GlyphQuad& glyph : glyphs) {
        geometry.AppendQuad(glyph.Corners(_color));
    }
    return geometry;
}

Mat4 WorldText::ToWorld(const DrawList& list) const {
    const Transform& transform = GetTransform();
    if (!_facesCamera) {
        return transform.LocalToWorld();
    }
    // The product applies from right to left: scale, then the camera's rotation, then the move.
    // The object's own rotation is left out, but its world position and scale still count.
    return glm::scale(glm::translate(Mat4(1), transform.Position()) * glm::mat4_cast(list.EyeRotation()),
                      transform.WorldScale());
}

} // namespace Engine
