/*
 * Ties the life of a GL object to that of a C++ object: the constructor generates the name and the
 * destructor deletes it.
 */
#pragma once

#include <GLES3/gl3.h>

namespace Engine::Gl {

/// Owns one object of the context, which must outlive it.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &_name); }
    // A copy would delete the same name twice. Moving is ruled out too, so owners are built in
    // place.
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using BufferName = GlName<glGenBuffers, glDeleteBuffers>;
using FramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = GlName<glGenTextures, glDeleteTextures>;
using VertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace Engine::Gl
