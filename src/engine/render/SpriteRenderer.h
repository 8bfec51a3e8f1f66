#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A flat picture in the world, centred on its object and facing -z.
class SpriteRenderer : public Renderer {
    ENGINE_TYPE(SpriteRenderer);

public:
    Handle<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Handle<Sprite> sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Submit(DrawList& list) override;

private:
    void Validate() override;

    Handle<Sprite> _sprite;
    Color _color = Colors::White;
    /// In units, before the object's scale. The height follows from the sprite's proportions.
    float _width = 1;
};

} // namespace Engine
