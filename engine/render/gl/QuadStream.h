#pragma once

#include "engine/render/gl/GlResources.h"

#include <cstddef>
#include <vector>

namespace engine::gl {

// A corner of a textured, coloured quad; Position is Vec2 (screen) or Vec3 (world).
template <class Position>
struct QuadVertex {
    Position position;
    Vec2 uv;
    Vec4 color;
};

// Triangles rebuilt on the CPU every frame (particles, the canvas) in one streaming buffer.
template <class Position>
class QuadStream {
public:
    using Vertex = QuadVertex<Position>;

    QuadStream()
        : vertexArray_(MakeVertexArray())
        , buffer_(MakeBuffer()) {
        Bind();
        constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
        constexpr auto positionSize = static_cast<GLint>(sizeof(Position) / sizeof(float));
        Attribute(0, positionSize, stride, offsetof(Vertex, position));
        Attribute(1, 2, stride, offsetof(Vertex, uv));
        Attribute(2, 4, stride, offsetof(Vertex, color));
        glBindVertexArray(0);
    }

    // Two triangles a-b-c and a-c-d.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    }
    bool Empty() const { return vertices_.empty(); }
    void Clear() { vertices_.clear(); }

    void Bind() const {
        glBindVertexArray(vertexArray_.get());
        glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    }
    // Uploads and draws what was added since the last Clear, then clears; needs Bind().
    void DrawAndClear() {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
        vertices_.clear();
    }

private:
    static void Attribute(GLuint index, GLint size, GLsizei stride, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    }

    VertexArray vertexArray_;
    Buffer buffer_;
    std::vector<Vertex> vertices_;
};

} // namespace engine::gl
