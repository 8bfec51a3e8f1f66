#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/ecs/EntityComponent.h"
#include "shell/configs/ColorSchemes.h"

namespace Engine {
class Image;
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Vantoru::Pellworth::Components {

using SchemesSpritesDictionary = OrderedMap<Configs::ColorSchemes, Handle<Sprite>>;

/// Gives the UI image or the 2D sprite renderer of its object a sprite of its own under each colour scheme. An
/// object with neither loses the component at creation.
class CColorSchemePictureSprite : public Ombrix::Core::EntityComponent<CColorSchemePictureSprite> {
    ENGINE_TYPE(CColorSchemePictureSprite);

public:
    /// Both are taken from the object at creation; the flags say which were found.
    Handle<Image> targetImage;
    bool imageVariant = false;
    Handle<SpriteRenderer> targetSpriteRenderer;
    bool spriteRendererVariant = false;
    /// A scheme without an entry leaves the picture as it is.
    SchemesSpritesDictionary schemesSprites;

protected:
    void OnComponentCreation() override;
};

} // namespace Vantoru::Pellworth::Components
