#pragma once

#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws one primitive shape on its object's transform.
class MeshRenderer final : public Renderer {
public:
    PrimitiveShape Shape() const { return shape_; }
    void SetShape(PrimitiveShape shape) { shape_ = shape; }

    Bounds WorldBounds() const override;

    static void Register(ComponentRegistry& registry);

private:
    void SetTracked(bool tracked) override;

    PrimitiveShape shape_ = PrimitiveShape::Box;
};

} // namespace engine
