#pragma once

#include "engine/render/gl/GlName.h"
#include "engine/render/meshes/Geometry.h"

namespace Engine::Gl {

/// Triangles on the device, laid out as "shaders/Common.glsl" reads them.
class GeometryBuffer {
public:
    /// `instances` is the buffer of `MeshInstance`s that every draw reads.
    explicit GeometryBuffer(const BufferName& instances);

    void Upload(const Geometry& geometry, GLenum usage) const;
    void Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount) const;

private:
    VertexArrayName _layout;
    BufferName _vertices;
    BufferName _indices;
};

template <class T>
void Fill(GLenum binding, const BufferName& buffer, std::span<const T> values, GLenum usage) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), usage);
}

} // namespace Engine::Gl
