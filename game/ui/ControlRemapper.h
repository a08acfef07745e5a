#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/model/ControlBindings.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
class UiLabel;
} // namespace engine

namespace game {

// The settings panel's controls: shows each remappable control's keys and gamepad buttons and,
// after one of them is clicked, gives the control the next key (or button) pressed. Back
// (Escape) cancels; the other device's keys are passed by meanwhile.
class ControlRemapper final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The arguments index kRemappableControls.
    void OnRemapKey(int control);
    void OnRemapButton(int control);
    void OnResetControls();

private:
    struct Waiting {
        std::size_t control;
        InputDevice device;
    };

    void Listen(int control, InputDevice device);
    void Answer(const std::string& key);
    void StopWaiting();
    void Show();
    void Hint(std::string text);

    // In kRemappableControls order.
    std::vector<engine::Handle<engine::UiLabel>> _keyTexts;
    std::vector<engine::Handle<engine::UiLabel>> _buttonTexts;
    engine::Handle<engine::UiLabel> _hintText;
    std::optional<Waiting> waiting_;
};

} // namespace game
