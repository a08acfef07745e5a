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

// Paints a stickman's body (or ragdoll) in the colours of a team.
class TeamMaterialSetter final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Indexed by team number: 0 special character, 1 SWAT, 2 prisoners.
    std::vector<engine::MaterialRef> _materials;

    // Every renderer of `_renderers` gets entry `team` of `_materials`. A team without an entry
    // is a content error and changes nothing.
    void SetTeam(int team);

private:
    std::vector<engine::Handle<engine::Renderer>> _renderers;
};

} // namespace game
