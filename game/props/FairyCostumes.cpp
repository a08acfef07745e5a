/*
 * Dresses a character by giving its body renderers one material and showing the chosen costume's
 * extra renderers. Start and the buttons both go through ApplyCostume, which keeps no record of
 * the current costume and sets the look from the lists each time.
 */
#include "game/props/FairyCostumes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ImmediateGui.h"
#include "game/props/FairyCostumeSettings.h"

namespace game {

void FairyCostumes::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<FairyCostumes>("FairyCostumes")
        .Field("_renderers", &FairyCostumes::_renderers)
        .Field("_specialRenderers", &FairyCostumes::_specialRenderers)
        .Field("_costumes", &FairyCostumes::_costumes)
        .Field("_screenPos", &FairyCostumes::_screenPos);
}

void FairyCostumes::Start() {
    ApplyCostume(0);
}

void FairyCostumes::OnGui(engine::ImmediateGui& gui) {
    for (std::size_t k = 0; k < _costumes.size(); ++k) {
        const FairyCostumeSettings* costume = _costumes[k].Get();
        if (costume == nullptr) {
            // The index still advances, so later buttons keep their rows and pass the right
            // costume number.
            continue;
        }
        const engine::Rect rect{_screenPos.x, _screenPos.y + kButtonSize.y * static_cast<float>(k),
                                kButtonSize.x, kButtonSize.y};
        if (gui.Button(rect, costume->gameObject().Name())) {
            ApplyCostume(k);
        }
    }
}

void FairyCostumes::ApplyCostume(std::size_t index) {
    // Covers the call with 0 from Start when the list is empty or its first entry is unset; the
    // look stays unchanged.
    if (index >= _costumes.size() || !_costumes[index]) {
        return;
    }
    const FairyCostumeSettings& costume = *_costumes[index];
    for (const auto& renderer : _renderers) {
        if (renderer) {
            renderer->SetMaterial(costume.CostumeMaterial);
        }
    }
    // Hiding must come before showing, since the new costume's parts may be in this list too. A
    // part missing from it is not hidden when another costume follows.
    for (const auto& renderer : _specialRenderers) {
        if (renderer) {
            renderer->SetEnabled(false);
        }
    }
    for (const auto& renderer : costume.SpecialRenderers) {
        if (renderer) {
            renderer->SetEnabled(true);
        }
    }
}

} // namespace game
