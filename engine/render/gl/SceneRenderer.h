#pragma once

#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/ParticleRenderer.h"
#include "engine/render/gl/SurfaceProgram.h"

#include <array>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class Light;
class Material;
class MeshRenderer;
class RenderSystem;
} // namespace engine

namespace engine::gl {

class TextureCache;

// Draws the 3D scene as the main camera sees it: opaque surfaces grouped by material and
// shape, each group in one instanced draw (hundreds of body parts in a few dozen draws), then
// transparent surfaces and particles by sorting order and from far to near.
class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures);

    void Draw(const RenderSystem& system, const Camera& camera, glm::ivec2 viewport);

    // Draw calls of the last frame, for benchmarks.
    int DrawCount() const { return drawCount_; }

private:
    struct Instance {
        Mat4 model;
        glm::mat3 normal;
    };
    struct DrawItem {
        const MeshRenderer* mesh = nullptr;
        const ParticleEmitter* emitter = nullptr;
        const Material* material = nullptr;
        MeshDetail detail = MeshDetail::Full;
        float distance = 0.0f;
        int order = 0;
    };

    static std::tuple<const Material*, PrimitiveShape, MeshDetail, const MeshData*>
    BatchKey(const DrawItem& item);
    static bool SameBatch(const DrawItem& a, const DrawItem& b);
    void Collect(const RenderSystem& system, const FrameView& view);
    void UseMaterial(const Material* material);
    void UploadInstances();
    // Draws `count` meshes of one shape whose instances start at `first`.
    void DrawMeshes(const DrawItem& head, std::size_t first, int count);
    const GpuMesh& MeshOf(const DrawItem& item);

    TextureCache& textures_;
    SurfaceProgram plain_{false};
    SurfaceProgram textured_{true};
    const SurfaceProgram* inUse_ = nullptr;
    // By shape, then detail.
    std::array<std::array<std::unique_ptr<GpuMesh>, 2>, 6> meshes_;
    // Renderers' own meshes, uploaded once each; dropped when no renderer holds them any more.
    struct CustomGpuMesh {
        std::weak_ptr<const MeshData> source;
        std::unique_ptr<GpuMesh> mesh;
    };
    std::unordered_map<const MeshData*, CustomGpuMesh> customMeshes_;
    ParticleRenderer particles_;
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
    std::vector<Instance> instances_;
    Buffer instanceBuffer_;
    int drawCount_ = 0;
};

} // namespace engine::gl
