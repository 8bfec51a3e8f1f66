#pragma once

#include "engine/render/gl/Target.h"

#include <optional>

namespace Engine::Gl {

/// A colour texture to draw into, with a depth buffer and multisampling if they are asked for.
class Framebuffer {
public:
    /// Throws `std::runtime_error` when the device cannot make it.
    Framebuffer(glm::ivec2 size, int depthBits, int samples);

    bool Matches(glm::ivec2 size, int samples) const { return size == _size && samples == _samples; }

    Target ForDrawing();
    /// With the samples of everything drawn so far merged into pixels.
    Target ForReading();
    /// Up to date after `ForReading`.
    GLuint ColorTexture() const { return _color; }

private:
    void Attach(const RenderbufferName& buffer, GLenum attachment, GLenum format) const;

    glm::ivec2 _size;
    int _samples;
    TextureName _color;
    RenderbufferName _depth;
    RenderbufferName _colorSamples;
    FramebufferName _resolved;
    std::optional<FramebufferName> _multisampled;
    bool _needsResolving = false;
};

} // namespace Engine::Gl
