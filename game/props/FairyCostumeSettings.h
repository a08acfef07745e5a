#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"

#include <vector>

namespace engine {
class ComponentRegistry;
class Renderer;
} // namespace engine

namespace game {

// One costume of a FairyCostumes switcher: the material it dresses the body in and the extra
// parts (wings, a hat) that only it shows. The object's name labels its button.
class FairyCostumeSettings final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    engine::MaterialRef CostumeMaterial;
    std::vector<engine::Handle<engine::Renderer>> SpecialRenderers;
};

} // namespace game
