#pragma once

#include "engine/render/textures/Texture.h"

namespace Engine {

/// A texture that cameras draw into: 8 bits a channel, filtered bilinearly, without mipmaps. Its pixels exist only
/// on the device, from its first use until it is destroyed.
class RenderTexture : public Texture {
    ENGINE_TYPE(RenderTexture);

public:
    /// `depthBits` is 0, 16 or 24. More than one sample a pixel smooths edges, as far as the device can.
    static Handle<RenderTexture> Create(std::string name, int width, int height, int depthBits, int samples = 1);

    int DepthBits() const { return _depthBits; }
    int Samples() const { return _samples; }

private:
    int _depthBits = 0;
    int _samples = 1;
};

} // namespace Engine
