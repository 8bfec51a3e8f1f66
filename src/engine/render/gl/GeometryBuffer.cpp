/*
 * Holds triangles in GL buffers together with a vertex array that describes their layout. The
 * constructor declares the attributes once, those of a vertex from its own buffer and those of an
 * instance from the shared one. Upload must then fill the buffers before Draw can use them.
 */
#include "engine/render/gl/GeometryBuffer.h"

#include "engine/render/DrawList.h"

namespace Engine::Gl {

namespace {

struct Attribute {
    GLint components;
    GLenum type;
    std::size_t offset;
};

/// In the order of their locations; those of an instance follow those of a vertex.
constexpr std::array VertexAttributes{
    Attribute{3, GL_FLOAT, offsetof(Vertex, position)},
    Attribute{2, GL_FLOAT, offsetof(Vertex, uv)},
    Attribute{4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    Attribute{4, GL_UNSIGNED_BYTE, offsetof(Vertex, outlineColor)},
    Attribute{1, GL_FLOAT, offsetof(Vertex, outlineWidth)},
    Attribute{3, GL_FLOAT, offsetof(Vertex, normal)},
    Attribute{1, GL_FLOAT, offsetof(Vertex, tint)},
};
// A location holds at most four components, so the rows take three. After the seven vertex
// attributes at 0 to 6, they land at 7, 8 and 9, and the colour at 10.
constexpr std::array InstanceAttributes{
    Attribute{4, GL_FLOAT, offsetof(MeshInstance, rows)},
    Attribute{4, GL_FLOAT, offsetof(MeshInstance, rows) + sizeof(Vec4)},
    Attribute{4, GL_FLOAT, offsetof(MeshInstance, rows) + 2 * sizeof(Vec4)},
    Attribute{4, GL_UNSIGNED_BYTE, offsetof(MeshInstance, color)},
};

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers.
}

// Each pointer remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so the caller binds
// the right one first. Bytes are normalised, 255 becoming 1.0. A step of 0 advances with each
// vertex, 1 with each instance.
void Declare(std::span<const Attribute> attributes, GLuint location, GLsizei stride, GLuint instancesPerStep) {
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, attribute.type, attribute.type == GL_UNSIGNED_BYTE,
                              stride, BufferOffset(attribute.offset));
        glVertexAttribDivisor(location++, instancesPerStep);
    }
}

} // namespace

GeometryBuffer::GeometryBuffer(const BufferName& instances) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Declare(VertexAttributes, 0, sizeof(Vertex), 0);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    Declare(InstanceAttributes, VertexAttributes.size(), sizeof(MeshInstance), 1);
}

void GeometryBuffer::Upload(const Geometry& geometry, GLenum usage) const {
    // The index buffer's binding belongs to the vertex array. Without this line, the indices would
    // be attached to whichever array was bound before.
    glBindVertexArray(_layout);
    Fill<Vertex>(GL_ARRAY_BUFFER, _vertices, geometry.vertices, usage);
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indices, geometry.indices, usage);
}

void GeometryBuffer::Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount) const {
    glBindVertexArray(_layout);
    // GL wants the start in bytes: index 6 is at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instanceCount));
}

} // namespace Engine::Gl
