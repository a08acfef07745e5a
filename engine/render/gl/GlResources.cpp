/*
 * Creates, fills and deletes the GL objects that drawing uses: buffers, vertex arrays, shader
 * programs and textures. Shader failures come back as exceptions carrying the GL log. Textures are
 * created and bound by one private step, and the colour and coverage variants then upload into
 * that binding. All of it needs a current GL context.
 */
#include "engine/render/gl/GlResources.h"

#include "engine/render/MipChain.h"

#include <stdexcept>
#include <string>

namespace engine::gl {

// GL ignores the name 0 in this and the three deletes below, so an empty name is harmless.
void DeleteBuffer(GLuint name) {
    glDeleteBuffers(1, &name);
}
void DeleteVertexArray(GLuint name) {
    glDeleteVertexArrays(1, &name);
}
void DeleteTexture(GLuint name) {
    glDeleteTextures(1, &name);
}
void DeleteProgram(GLuint name) {
    glDeleteProgram(name);
}

// This only reserves a name; the buffer object itself comes into being when it is first bound.
Buffer MakeBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return Buffer(name);
}

VertexArray MakeVertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return VertexArray(name);
}

namespace {

// GLSL wants the version before any other code, so this line leads the source. The ES variant also
// sets a float precision, since ES fragment shaders have no default one.
std::string VersionLine() {
    return epoxy_is_desktop_gl() ? "#version 330 core\n"
                                 : "#version 300 es\nprecision highp float;\n";
}

// The defines are joined to the body with no separator, so non-empty defines must end in a
// newline.
GLuint CompileStage(GLenum stage, std::string_view defines, std::string_view body) {
    const std::string source = VersionLine() + std::string(defines) + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // GL reports a failed compile only when asked. The log is read before the shader is deleted,
    // because it goes away with it.
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view vertexBody, std::string_view fragmentBody,
                             std::string_view defines)
    : program_(glCreateProgram()) {
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, defines, vertexBody);
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, defines, fragmentBody);
    glAttachShader(program_.get(), vertex);
    glAttachShader(program_.get(), fragment);
    glLinkProgram(program_.get());
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_.get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(program_.get(), sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
}

// Leaves the new texture bound, and the callers rely on that for their uploads. Alignment 1
// matters for one-byte pixels: with GL's default of 4, rows 5 pixels wide would be read as 8 bytes
// each.
Texture::Texture(int width, int height)
    : width_(width)
    , height_(height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    name_ = TextureName(name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Texture::Texture(int width, int height, std::span<const std::uint8_t> rgba, bool repeat)
    : Texture(width, height) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    // A single pixel has nothing to blend between, so it needs neither mips nor filtering.
    const bool plain = width == 1 && height == 1;
    GLint level = 0;
    // Level 0 is already uploaded, so the counter steps first and mips start at 1. The mipmap
    // filter below needs the chain down to 1 × 1, or GL treats the texture as incomplete.
    for (const MipLevel& mip : MipChain(width, height, rgba)) {
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, mip.width, mip.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, mip.rgba.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    plain ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Stores one byte per pixel but samples as white with the coverage as alpha: a byte of 128 reads
// as about (1, 1, 1, 0.5).
Texture Texture::Coverage(int width, int height, std::span<const std::uint8_t> coverage) {
    Texture texture(width, height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 coverage.data());
    // One swizzle at a time: OpenGL ES has no GL_TEXTURE_SWIZZLE_RGBA.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    // Only level 0 exists, so the filter must be one without mipmaps; GL's default expects them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Replaces rows `first` up to but not including `end`. `coverage` is the whole image, not just the
// changed rows: with a width of 512 and first 10, reading starts at byte 5120.
void Texture::UpdateCoverageRows(int first, int end, std::span<const std::uint8_t> coverage) {
    glBindTexture(GL_TEXTURE_2D, name_.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width_, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    coverage.subspan(static_cast<std::size_t>(first) * width_).data());
}

// The unit stays active afterwards, so later texture binds and uploads act on it.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name_.get());
}

} // namespace engine::gl
