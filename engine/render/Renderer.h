#pragma once

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class RenderSystem;

// Something drawn in the scene with a material. It is shown while the component is enabled and
// its object active; hide it with SetEnabled(false). While shown it is known to the render
// system, which draws it and answers IsVisible() for it.
class Renderer : public Component {
public:
    const MaterialRef& GetMaterial() const { return material_; }
    // Every later frame draws with `material`; null draws in plain white.
    void SetMaterial(MaterialRef material);
    // A copy of the material that only this renderer uses, made on the first call, so changing
    // it (an eye's image) leaves every other renderer of the shared material alone.
    engine::Material& OwnMaterial();

    // Transparent renderers draw in increasing sorting order, after everything opaque.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The world-space box around what this renderer draws now.
    virtual Bounds WorldBounds() const = 0;
    // Shown and inside the main camera's view volume (bounds against frustum), windowed or not.
    bool IsVisible() const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    template <class T>
    static void AddFields(ComponentTypeBuilder<T>& type) {
        type.Field("material", &Renderer::material_)
            .Field("sortingOrder", &Renderer::sortingOrder_);
    }
    // Joins or leaves the render system's lists of what to draw.
    virtual void SetTracked(bool tracked) = 0;

private:
    MaterialRef material_;
    bool ownsMaterial_ = false;
    int sortingOrder_ = 0;
};

} // namespace engine
