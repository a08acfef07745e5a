#pragma once

#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

// Draws one primitive shape on its object's transform, or a mesh of its own in its place.
class MeshRenderer final : public Renderer {
public:
    PrimitiveShape Shape() const { return shape_; }
    void SetShape(PrimitiveShape shape) { shape_ = shape; }
    // A mesh drawn instead of the shape (a smoothed copy, say); null draws the shape again.
    const std::shared_ptr<const MeshData>& CustomMesh() const { return customMesh_; }
    void SetCustomMesh(std::shared_ptr<const MeshData> mesh) { customMesh_ = std::move(mesh); }

    Bounds WorldBounds() const override;

    static void Register(ComponentRegistry& registry);

private:
    void SetTracked(bool tracked) override;

    PrimitiveShape shape_ = PrimitiveShape::Box;
    std::shared_ptr<const MeshData> customMesh_;
};

} // namespace engine
