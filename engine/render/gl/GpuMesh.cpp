/*
 * Uploads a mesh's vertices and 16-bit indices into static buffers once and records their layout
 * in a vertex array, so that a draw needs no more than Bind() and DrawInstanced().
 */
#include "engine/render/gl/GpuMesh.h"

#include <cstddef>

namespace engine::gl {

namespace {
const void* OffsetOf(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
} // namespace

GpuMesh::GpuMesh(const MeshData& mesh)
    : vertexArray_(MakeVertexArray())
    , vertices_(MakeBuffer())
    , indices_(MakeBuffer())
    , indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // Unlike GL_ARRAY_BUFFER, this binding is stored in the vertex array, so it has to be made
    // while the array is bound and must not be undone before the array is released.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          OffsetOf(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, OffsetOf(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, OffsetOf(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
}

// The null pointer is a byte offset of 0 into the element buffer recorded in the bound vertex
// array.
void GpuMesh::DrawInstanced(int instances) const {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, instances);
}

} // namespace engine::gl
