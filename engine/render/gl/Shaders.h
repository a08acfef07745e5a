/*
 * Holds the GLSL for three programs: instanced surfaces, particles and the canvas. The attribute
 * locations are a contract with the C++ side: GpuMesh fills 0 to 2 of the surface shader and
 * SceneRenderer 3 to 9, while QuadStream's layout matches 0 to 2 of the other two. Surface and
 * particle uniforms are looked up by name, so renaming one here without its lookup yields location
 * -1, and GL silently ignores writes to it. The canvas vertex shader flips y, so pixel (0, 0)
 * lands at clip (-1, 1), the top left corner.
 */
#pragma once

// GLSL bodies in the common subset of GLSL 3.30 core and GLSL ES 3.00; ShaderProgram adds the
// version line.

namespace engine::gl::shaders {

// Surfaces: one directional light plus ambient, a tinted and scrolling main texture, linear
// fog by distance from the camera.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance: the model matrix and its normal matrix, by columns.
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec3 aNormal0;
layout(location = 8) in vec3 aNormal1;
layout(location = 9) in vec3 aNormal2;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
uniform vec3 uCameraPosition;
uniform float uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vLighting;
out vec2 vUv;
out vec3 vFromCamera;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    // One directional light is exact per vertex on flat faces and smooth enough on round ones;
    // software GL spends most of its time per pixel.
    vec3 normal = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    vLighting = mix(vec3(1.0), uAmbient + uLightColor * diffuse, uLit);
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    // Distances do not interpolate across a large floor; offsets do.
    vFromCamera = world.xyz - uCameraPosition;
    gl_Position = uViewProjection * world;
}
)";

// In uFog, x scales the effect, y is the distance where it starts and z where it is full: with (1,
// 10, 30) a fragment 20 away is mixed half way to uFogColor. The max() avoids dividing by zero
// when start and end are equal. Fog is applied after lighting and leaves alpha alone.
inline constexpr const char* kSurfaceFragment = R"(
in vec3 vLighting;
in vec2 vUv;
in vec3 vFromCamera;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = uColor * texture(uTexture, vUv);
#else
    vec4 base = uColor;
#endif
    float distance = length(vFromCamera);
    float fog = uFog.x * clamp((distance - uFog.y) / max(uFog.z - uFog.y, 0.0001), 0.0, 1.0);
    fragColor = vec4(mix(base.rgb * vLighting, uFogColor, fog), base.a);
}
)";

// Particles: camera-facing quads built on the CPU, fading into fog by losing opacity.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vUv = aUv;
    vColor = aColor;
    vDistance = length(aPosition - uCameraPosition);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Uses the same fog formula as the surfaces, but lowers alpha instead of mixing in a colour: a fog
// value of 0.5 halves the particle's opacity.
inline constexpr const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform sampler2D uTexture;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
    float fog = uFog.x * clamp((vDistance - uFog.y) / max(uFog.z - uFog.y, 0.0001), 0.0, 1.0);
    vec4 color = vColor * texture(uTexture, vUv);
    fragColor = vec4(color.rgb, color.a * (1.0 - fog));
}
)";

// The canvas: pixel-space quads with a texture (white for plain rectangles).
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 clip = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
}
)";

// The texel multiplies all four channels, so a white texture leaves the vertex colour as it is,
// and a coverage texture, white with varying alpha, changes only the opacity.
inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

} // namespace engine::gl::shaders
