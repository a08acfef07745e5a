/*
 * Picks one material by team number and puts it on the listed renderers, or reports a content
 * error and leaves them as they were.
 */
#include "game/stickman/TeamMaterialSetter.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

#include <string>

namespace game {

void TeamMaterialSetter::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<TeamMaterialSetter>("TeamMaterialSetter")
        .Field("_materials", &TeamMaterialSetter::_materials)
        .Field("_renderers", &TeamMaterialSetter::_renderers)
        .Method("SetTeam", &TeamMaterialSetter::SetTeam);
}

void TeamMaterialSetter::SetTeam(int team) {
    // With three materials, teams 0 to 2 pass, while 3 and -1 are reported with the object's path.
    if (team < 0 || static_cast<std::size_t>(team) >= _materials.size()) {
        engine().ReportContentError(transform().Path() +
                                    ": TeamMaterialSetter has no material for team " +
                                    std::to_string(team));
        return;
    }
    const engine::MaterialRef& material = _materials[static_cast<std::size_t>(team)];
    for (const auto& renderer : _renderers) {
        // Empty handles are skipped and the remaining renderers are still painted.
        if (renderer) {
            renderer->SetMaterial(material);
        }
    }
}

} // namespace game
