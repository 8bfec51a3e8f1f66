#pragma once

#include "engine/core/Lifetime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"

#include <fmt/format.h>

namespace Vantoru::Pellworth::Components {

/// The creation step of both colour-scheme pictures: takes the UI image and the 2D sprite renderer of the picture's
/// object, and removes a picture whose object has neither, with an error that names the picture's class.
template <class Picture>
void TakePictureTargets(Picture& picture) {
    picture.targetImage = picture.template GetComponent<Image>();
    picture.imageVariant = static_cast<bool>(picture.targetImage);
    picture.targetSpriteRenderer = picture.template GetComponent<SpriteRenderer>();
    picture.spriteRendererVariant = static_cast<bool>(picture.targetSpriteRenderer);
    if (!picture.imageVariant && !picture.spriteRendererVariant) {
        picture.LogError(fmt::format("[{}]: {} holds neither a UI image nor a 2D sprite renderer",
                                     picture.Type().Name(), picture.Owner().Name()));
        Destroy(Handle<Object>(&picture));
    }
}

} // namespace Vantoru::Pellworth::Components
