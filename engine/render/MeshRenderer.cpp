/*
 * Takes the world bounds from the custom mesh when one is set, otherwise from the shape's fixed
 * bounds, and passes tracking on to the render system.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderSystem.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = customMesh_ ? customMesh_->bounds : PrimitiveBounds(shape_);
    return local.Transformed(transform().LocalToWorld());
}

void MeshRenderer::Register(ComponentRegistry& registry) {
    auto type = registry.Register<MeshRenderer>("MeshRenderer");
    AddFields(type);
    type.Field("mesh", &MeshRenderer::shape_);
}

void MeshRenderer::SetTracked(bool tracked) {
    RenderSystem::Track(*this, tracked);
}

} // namespace engine
