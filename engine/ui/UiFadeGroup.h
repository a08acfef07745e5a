#pragma once

#include "engine/core/Component.h"

namespace engine {

class ComponentRegistry;

// Fades everything below its object and decides whether that part of the tree takes input:
// opacities multiply down the tree, `interactable` false makes every control below ignore
// presses, `blocksRaycasts` false lets presses fall through to whatever lies underneath.
class UiFadeGroup final : public Component {
public:
    static void RegisterType(ComponentRegistry& registry);

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace engine
