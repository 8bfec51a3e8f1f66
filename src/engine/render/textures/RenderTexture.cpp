/*
 * Creates a texture through `SetSize` alone, so it holds no pixels in memory and `SetPixels`
 * throws on it.
 */
#include "engine/render/textures/RenderTexture.h"

#include "engine/content/Describe.h"

#include <algorithm>

namespace Engine {

ENGINE_DESCRIBE(RenderTexture, Texture, "Engine.RenderTexture") {}

Handle<RenderTexture> RenderTexture::Create(std::string name, int width, int height, int depthBits, int samples) {
    const Handle<RenderTexture> texture = Assets::Create<RenderTexture>(std::move(name));
    texture->SetSize(width, height);
    texture->_depthBits = depthBits;
    // Zero or a negative count becomes one sample.
    texture->_samples = std::max(samples, 1);
    return texture;
}

} // namespace Engine
