/*
 * Turns the render system's meshes and emitters into the GL draws of one frame. Collect culls them
 * against the view frustum and sorts the rest into an opaque and a transparent list.
 * UploadInstances then writes one record per item, opaque ones first, so an item's place in the
 * lists is also its place in the instance buffer. Draw walks the opaque list in runs of equal
 * BatchKey and the transparent list one item at a time. The lists must stay unchanged from the
 * upload to the last draw.
 */
#include "engine/render/gl/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/BlendState.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>

namespace engine::gl {

namespace {

// Renderers without a material draw as plain white, lit and opaque.
const Material kDefaultMaterial{};

// Round shapes smaller than this on screen use their low tessellation: their facets cannot be
// told apart, and software GL spends most of a frame on vertices.
constexpr float kLowDetailBelowPixels = 48.0f;

// The divisor of 1 makes the attribute advance once per instance instead of once per vertex.
void InstanceAttribute(GLuint index, GLint size, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, 1);
}

} // namespace

// Opaque draws that can share one instanced call: same material, shape and detail.
std::tuple<const Material*, PrimitiveShape, MeshDetail, const MeshData*>
SceneRenderer::BatchKey(const DrawItem& item) {
    // The custom mesh pointer keeps different custom meshes with the same Shape() apart; it is
    // null for built-in shapes.
    return {item.material, item.mesh->Shape(), item.detail, item.mesh->CustomMesh().get()};
}

const GpuMesh& SceneRenderer::MeshOf(const DrawItem& item) {
    const std::shared_ptr<const MeshData>& custom = item.mesh->CustomMesh();
    if (!custom) {
        return *meshes_[static_cast<std::size_t>(item.mesh->Shape())]
                       [static_cast<std::size_t>(item.detail)];
    }
    // The key is an address, which a new mesh may reuse after the old one is freed. An expired
    // source therefore means that the entry belongs to the earlier mesh and has to be uploaded
    // again.
    CustomGpuMesh& entry = customMeshes_[custom.get()];
    if (!entry.mesh || entry.source.expired()) {
        entry = {custom, std::make_unique<GpuMesh>(*custom)};
    }
    return *entry.mesh;
}

bool SceneRenderer::SameBatch(const DrawItem& a, const DrawItem& b) {
    return BatchKey(a) == BatchKey(b);
}

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures)
    , particles_(textures)
    , instanceBuffer_(MakeBuffer()) {
    // The indices are cast straight to the enums, and MeshOf casts them back, so the enum values
    // must stay contiguous from 0 and fit the array's bounds.
    for (std::size_t shape = 0; shape < meshes_.size(); ++shape) {
        for (std::size_t detail = 0; detail < meshes_[shape].size(); ++detail) {
            meshes_[shape][detail] = std::make_unique<GpuMesh>(BuildPrimitive(
                static_cast<PrimitiveShape>(shape), static_cast<MeshDetail>(detail)));
        }
    }
}

void SceneRenderer::Draw(const RenderSystem& system, const Camera& camera, glm::ivec2 viewport) {
    const FrameView view(camera, viewport, system.Settings());
    std::erase_if(customMeshes_, [](const auto& entry) { return entry.second.source.expired(); });
    Collect(system, view);
    drawCount_ = 0;

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The view flips Z, which mirrors the winding of everything on screen.
    glFrontFace(GL_CW);
    plain_.SetFrame(view, system.MainLight());
    textured_.SetFrame(view, system.MainLight());
    particles_.Begin(view);
    // SetFrame and Begin each switch programs, so the first UseMaterial has to select its own
    // again.
    inUse_ = nullptr;

    UploadInstances();
    ApplyBlend(BlendMode::Opaque, false);
    // Each pass draws one run of equal keys. With keys A A A B B the first draw covers instances 0
    // to 2 and the second starts at 3 with a count of 2.
    for (std::size_t first = 0; first < opaque_.size();) {
        const DrawItem& head = opaque_[first];
        std::size_t end = first + 1;
        while (end < opaque_.size() && SameBatch(opaque_[end], head)) {
            ++end;
        }
        UseMaterial(head.material);
        DrawMeshes(head, first, static_cast<int>(end - first));
        first = end;
    }

    for (std::size_t i = 0; i < transparent_.size(); ++i) {
        const DrawItem& draw = transparent_[i];
        if (draw.emitter != nullptr) {
            particles_.Draw(*draw.emitter, view);
            // The particle program is now current; without this reset the next mesh could skip
            // Use() and set its uniforms on the wrong program.
            inUse_ = nullptr;
            ++drawCount_;
            continue;
        }
        // Drawing particles turns culling off, so it is turned on again for each transparent mesh.
        glEnable(GL_CULL_FACE);
        UseMaterial(draw.material);
        // Transparent records follow all the opaque ones in the instance buffer. One item per draw
        // keeps the sorted order.
        DrawMeshes(draw, opaque_.size() + i, 1);
    }
    ApplyBlend(BlendMode::Opaque, false);
    glBindVertexArray(0);
}

void SceneRenderer::UploadInstances() {
    instances_.clear();
    for (const auto* list : {&opaque_, &transparent_}) {
        for (const DrawItem& draw : *list) {
            // Emitters get an unused identity record, so that the index opaque_.size() + i stays
            // right for the meshes after them.
            const Mat4 model =
                draw.mesh != nullptr ? draw.mesh->transform().LocalToWorld() : Mat4(1.0f);
            // The inverse transpose keeps normals perpendicular to the surface under uneven scale:
            // a scale of (2, 1, 1) multiplies a normal's x by 0.5. The vertex shader normalizes
            // the result.
            instances_.push_back({model, glm::transpose(glm::inverse(glm::mat3(model)))});
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
}

void SceneRenderer::Collect(const RenderSystem& system, const FrameView& view) {
    opaque_.clear();
    transparent_.clear();
    for (const MeshRenderer* renderer : system.MeshRenderers()) {
        const Bounds bounds = renderer->WorldBounds();
        if (!view.frustum.Intersects(bounds)) {
            continue;
        }
        const Material* material =
            renderer->GetMaterial() ? renderer->GetMaterial().get() : &kDefaultMaterial;
        // A size of 47 pixels selects Low and 48 selects Full. For custom meshes MeshOf ignores
        // the detail, though it still counts in BatchKey.
        const MeshDetail detail =
            view.ScreenSize(bounds) < kLowDetailBelowPixels ? MeshDetail::Low : MeshDetail::Full;
        const DrawItem draw{renderer,
                            nullptr,
                            material,
                            detail,
                            glm::distance(bounds.Center(), view.cameraPosition),
                            renderer->SortingOrder()};
        (material->IsTransparent() ? transparent_ : opaque_).push_back(draw);
    }
    for (const ParticleEmitter* emitter : system.ParticleEmitters()) {
        const Bounds bounds = emitter->WorldBounds();
        if (view.frustum.Intersects(bounds)) {
            transparent_.push_back({nullptr, emitter, nullptr, MeshDetail::Full,
                                    glm::distance(bounds.Center(), view.cameraPosition),
                                    emitter->SortingOrder()});
        }
    }
    // Sorting by key puts equal keys next to each other, which the run search in Draw depends on.
    // The depth test settles visibility, so opaque items need no distance order.
    std::sort(opaque_.begin(), opaque_.end(),
              [](const DrawItem& a, const DrawItem& b) { return BatchKey(a) < BatchKey(b); });
    // The sorting order wins over distance: items with (order, distance) of (0, 5), (1, 20) and
    // (0, 9) are drawn as (0, 9), (0, 5), (1, 20). Stability keeps ties in collection order,
    // meshes before emitters, so they do not swap between frames.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                         return a.order != b.order ? a.order < b.order : a.distance > b.distance;
                     });
}

// SetMaterial writes to whichever program is current, so the switch has to come first; inUse_
// saves the call when consecutive materials share a variant.
void SceneRenderer::UseMaterial(const Material* material) {
    const SurfaceProgram* program = material->mainTexture.IsSet() ? &textured_ : &plain_;
    if (program != inUse_) {
        program->Use();
        inUse_ = program;
    }
    program->SetMaterial(*material);
    if (material->mainTexture.IsSet()) {
        textures_.Get(material->mainTexture.path, true).Bind();
    }
    ApplyBlend(material->blend, material->IsTransparent());
}

void SceneRenderer::DrawMeshes(const DrawItem& head, std::size_t first, int count) {
    const GpuMesh& mesh = MeshOf(head);
    // The attribute pointers below are recorded in this mesh's vertex array, so it must be bound
    // first. They are set again for each draw because the same mesh can be drawn from different
    // starting instances.
    mesh.Bind();
    // ES 3.0 has no base instance, so the instance attributes start at the group's first.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
    constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
    // With first = 3 the pointers skip three records, so the draw's instance 0 reads
    // instances_[3].
    const std::size_t base = first * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix attribute takes one location per column: 3 to 6 for the model matrix and 7 to 9
        // for the normal matrix.
        InstanceAttribute(3 + column, 4, stride,
                          base + offsetof(Instance, model) + column * sizeof(Vec4));
    }
    for (GLuint column = 0; column < 3; ++column) {
        InstanceAttribute(7 + column, 3, stride,
                          base + offsetof(Instance, normal) + column * sizeof(Vec3));
    }
    mesh.DrawInstanced(count);
    ++drawCount_;
}

} // namespace engine::gl
