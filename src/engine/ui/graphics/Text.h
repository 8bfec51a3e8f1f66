#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// UTF-8 text in its rectangle, which it overflows unless it wraps or shrinks. It lets the pointer through.
class Text : public Graphic {
    ENGINE_TYPE(Text);

public:
    Text() { SetTakesPointer(false); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    float PreferredSize(UiAxis axis) const override;
    Handle<Texture> BuildMesh(UiMesh& mesh) override;

private:
    void Validate() override;
    Handle<Material> DefaultMaterial() const override;

    Font& GetFont() const;
    TextStyle Style(float size) const;
    float SizeThatFits(Vec2 room) const;
    const std::vector<GlyphQuad>& Glyphs();

    std::string _text;
    Handle<Font> _font;
    float _size = 48;
    Alignment _alignment = Alignment::Center;
    bool _wrap = false;
    bool _shrinkToFit = false;
    float _lineSpacing = 1;
    /// Fades with the text's own alpha.
    Color _outlineColor = Colors::Black;
    /// A share of the size, up to `Font::WidestOutline`.
    float _outlineWidth = 0;

    std::vector<GlyphQuad> _glyphs;
    /// The rectangle that the glyphs were set in; none when the text has changed since.
    std::optional<Rect> _glyphsBox;
};

} // namespace Engine
