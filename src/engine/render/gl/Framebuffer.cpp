/*
 * Makes a texture that can be drawn into and read from. With more than one sample, drawing goes to
 * renderbuffers in a second framebuffer, and ForReading copies the result into the texture's own.
 * _needsResolving links the two: ForDrawing raises it and ForReading lowers it, so ForDrawing has
 * to be called again before further drawing.
 */
#include "engine/render/gl/Framebuffer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Engine::Gl {

namespace {

constexpr int ShallowDepthBits = 16;

} // namespace

Framebuffer::Framebuffer(glm::ivec2 size, int depthBits, int samples) : _size(size), _samples(samples) {
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);

    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.emplace());
        Attach(_colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    }
    if (depthBits > 0) {
        // Attaches to the framebuffer bound last: the multisampled one if there is one, otherwise
        // the texture's.
        Attach(_depth, GL_DEPTH_ATTACHMENT, depthBits > ShallowDepthBits ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The device cannot draw into {} x {} pixels", size.x, size.y));
    }
}

Target Framebuffer::ForDrawing() {
    _needsResolving = _multisampled.has_value();
    return {.framebuffer = _multisampled ? *_multisampled : _resolved, .size = _size};
}

Target Framebuffer::ForReading() {
    const Target resolved{.framebuffer = _resolved, .size = _size};
    if (std::exchange(_needsResolving, false)) {
        Target{.framebuffer = *_multisampled, .size = _size}.CopyTo(resolved);
    }
    return resolved;
}

void Framebuffer::Attach(const RenderbufferName& buffer, GLenum attachment, GLenum format) const {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // All attachments get the same sample count, as GL demands. If 8 are asked for and the device
    // manages 4, both buffers get 4 while _samples stays 8, so Matches still accepts a request for
    // 8 and nothing is rebuilt.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _multisampled ? std::min(_samples, mostSamples) : 0, format,
                                     _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace Engine::Gl
