/*
 * Submits one tinted quad whose half axes come from the configured width, the sprite's proportions
 * and the object's transform.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_DESCRIBE(SpriteRenderer, Renderer, "Engine.SpriteRenderer") {
    type.Field("sprite", &SpriteRenderer::_sprite);
    type.Field("color", &SpriteRenderer::_color);
    type.Field("width", &SpriteRenderer::_width);
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!_sprite) {
        return;
    }
    const Transform& transform = GetTransform();
    // Dividing by the sprite's width makes x 1: a sprite of 200 by 100 with a width of 3 gives (1,
    // 0.5), then (3, 1.5), and half of that is (1.5, 0.75).
    const Vec2 half = _sprite->Size() / _sprite->Size().x * _width / 2.0F;
    list.AddQuad(ImagePaint(_sprite->WorldTexture()), transform.Position(),
                 transform.TransformVector(Axis::Right * half.x), transform.TransformVector(Axis::Up * half.y), _color);
}

void SpriteRenderer::Validate() {
    if (_width <= 0) {
        throw ContentError("expected a \"width\" above 0");
    }
}

} // namespace Engine
