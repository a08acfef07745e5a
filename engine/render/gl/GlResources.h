#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <span>
#include <string_view>
#include <utility>

namespace engine::gl {

// Owns one GL object name and deletes it with `Delete`; movable, not copyable.
template <void (*Delete)(GLuint)>
class Name {
public:
    Name() = default;
    explicit Name(GLuint name)
        : name_(name) {}
    Name(Name&& other) noexcept
        : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() {
        if (name_ != 0) {
            Delete(name_);
        }
    }
    GLuint get() const { return name_; }

private:
    GLuint name_ = 0;
};

void DeleteBuffer(GLuint name);
void DeleteVertexArray(GLuint name);
void DeleteTexture(GLuint name);
void DeleteProgram(GLuint name);

using Buffer = Name<DeleteBuffer>;
using VertexArray = Name<DeleteVertexArray>;
using TextureName = Name<DeleteTexture>;
using ProgramName = Name<DeleteProgram>;

Buffer MakeBuffer();
VertexArray MakeVertexArray();

// A linked shader program from GLSL written in the common subset of GLSL 3.30 core and
// GLSL ES 3.00: the version line (and ES's default precision) is put in front here.
class ShaderProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    // `defines` ("#define TEXTURED\n") go right after the version line of both stages.
    ShaderProgram(std::string_view vertexBody, std::string_view fragmentBody,
                  std::string_view defines = {});

    void Use() const { glUseProgram(program_.get()); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_.get(), name); }

private:
    ProgramName program_;
};

// An RGBA8 texture: linear filtering with mipmaps (see MipChain), except for single-pixel
// textures (plain colours), which sample as cheaply as a texture can.
class Texture {
public:
    Texture(int width, int height, std::span<const std::uint8_t> rgba, bool repeat);
    // White, with one byte of coverage a pixel as its alpha: a glyph atlas. No mipmaps, since
    // text is drawn at the size it was baked for; a quarter of the memory of RGBA.
    static Texture Coverage(int width, int height, std::span<const std::uint8_t> coverage);
    // Replaces rows [first, end) of a coverage texture with those of `coverage`, which holds
    // every row.
    void UpdateCoverageRows(int first, int end, std::span<const std::uint8_t> coverage);

    void Bind(int unit = 0) const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    Texture(int width, int height);

    TextureName name_;
    int width_;
    int height_;
};

} // namespace engine::gl
