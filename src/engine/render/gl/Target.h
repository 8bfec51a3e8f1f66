#pragma once

#include "engine/core/Rect.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/textures/Bitmap.h"

namespace Engine::Gl {

/// The part of a framebuffer that a picture is drawn into.
struct Target {
    /// 0 is the display's. All others hold their top row first, as textures do.
    GLuint framebuffer = 0;
    glm::ivec2 origin{0};
    glm::ivec2 size{0};

    bool TopFirst() const { return framebuffer != 0; }

    void Bind() const;
    /// Confines drawing and clearing to a part of it, given in fractions of its size from the bottom left.
    void Clip(const Rect& part) const;
    /// Stretches this picture over the other.
    void CopyTo(const Target& other) const;
    /// Opaque, as a screen shows it.
    Bitmap Read() const;
};

} // namespace Engine::Gl
