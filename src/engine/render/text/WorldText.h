#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"

namespace Engine {

/// Text in the world, aligned on its object's position and read from -z.
class WorldText : public Renderer {
    ENGINE_TYPE(WorldText);

public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    void SetColor(Color color);
    /// The colour's alpha, which fades the outline too.
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    void Submit(DrawList& list) override;

private:
    void Validate() override;
    Geometry Typeset() const;
    Mat4 ToWorld(const DrawList& list) const;

    std::string _text;
    Handle<Font> _font;
    /// The em, in units.
    float _size = 1;
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Middle;
    Color _color = Colors::White;
    Color _outlineColor = Colors::Black;
    /// A share of the size.
    float _outlineWidth = 0;
    /// Turns as the camera does, whatever its object's rotation.
    bool _facesCamera = false;

    /// Unset from a change until it is next drawn.
    std::optional<Geometry> _geometry;
};

} // namespace Engine
