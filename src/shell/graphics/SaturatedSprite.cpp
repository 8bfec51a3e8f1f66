/*
 * Swaps one image's material for a private copy on the first frame and gives the original back
 * when destroyed, so that other users of that material keep their look.
 */
#include "shell/graphics/SaturatedSprite.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/graphics/Image.h"

using namespace Engine;

ENGINE_DESCRIBE(SaturatedSprite, Behaviour, "SaturatedSprite") {
    type.Field("saturatedImage", &SaturatedSprite::saturatedImage);
}

void SaturatedSprite::FirstFrame() {
    if (!saturatedImage) {
        return;
    }
    _original = saturatedImage->GetMaterial();
    _copy = Assets::Copy(_original);
    _copy->SetFloat("_Desaturate", 1.0F);
    saturatedImage->SetMaterial(_copy);
}

// Only the copy goes: a material that someone set since is theirs.
void SaturatedSprite::WhenDestroyed() {
    if (saturatedImage && _copy && saturatedImage->GetMaterial() == _copy) {
        // Done before the copy is destroyed, or the image would be left with a material that is
        // gone.
        saturatedImage->SetMaterial(_original);
    }
    Destroy(_copy);
}
