#pragma once

#include "engine/render/PrimitiveMesh.h"
#include "engine/render/gl/GlResources.h"

namespace engine::gl {

// One primitive shape uploaded once: a vertex array with its vertex and index buffers.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& mesh);

    void Bind() const { glBindVertexArray(vertexArray_.get()); }
    // Draws `instances` copies with the vertex array bound by Bind().
    void DrawInstanced(int instances) const;

private:
    VertexArray vertexArray_;
    Buffer vertices_;
    Buffer indices_;
    GLsizei indexCount_;
};

} // namespace engine::gl
