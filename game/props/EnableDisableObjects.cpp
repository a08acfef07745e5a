/*
 * Draws a column of buttons from a list of object handles. Labels are rebuilt from the current
 * state on each GUI pass, so a change made elsewhere shows up too.
 */
#include "game/props/EnableDisableObjects.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ImmediateGui.h"

#include <string>

namespace game {

void EnableDisableObjects::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<EnableDisableObjects>("EnableDisableObjects")
        .Field("_gameObjects", &EnableDisableObjects::_gameObjects)
        .Field("_screenPos", &EnableDisableObjects::_screenPos);
}

void EnableDisableObjects::OnGui(engine::ImmediateGui& gui) {
    for (std::size_t k = 0; k < _gameObjects.size(); ++k) {
        engine::GameObject* object = _gameObjects[k].Get();
        if (object == nullptr) {
            continue;
        }
        // The row follows the list index, so an empty handle leaves a gap: from a top of 10, entry
        // 2 sits at 10 + 20 * 2 = 50 even if entry 1 is missing.
        const engine::Rect rect{_screenPos.x, _screenPos.y + kButtonSize.y * static_cast<float>(k),
                                kButtonSize.x, kButtonSize.y};
        const std::string label =
            object->Name() + " = " + (object->ActiveSelf() ? "True" : "False");
        if (gui.Button(rect, label)) {
            object->SetActive(!object->ActiveSelf());
        }
    }
}

} // namespace game
