#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace engine {
class ComponentRegistry;
class UiFadeGroup;
class UiLabel;
} // namespace engine

namespace game {

class SelectTeamController;

// A special-character button of the side selection: it fades in a moment after the scene
// starts and, pressed, starts the match through the side selection's controller. The three
// buttons differ in their timing, their label and the controller operation they call.
class SpecialModeButton : public engine::Component {
public:
    void Start() override;
    // Bound to the button.
    void OnPress();
    // Delayed call.
    void Show();

protected:
    template <class T>
    static void RegisterFields(engine::ComponentRegistry& registry, std::string name);

    virtual float ShowDelay() const = 0;
    virtual void StartMatch(SelectTeamController& controller) = 0;
    virtual void OnStart() {}
    virtual void OnShow() {}

    engine::Handle<engine::UiLabel> label() const { return _label; }

private:
    engine::Handle<engine::UiFadeGroup> _canvasGroup;
    engine::Handle<engine::UiLabel> _label;
};

class ZombieModeButton final : public SpecialModeButton {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

private:
    float ShowDelay() const override { return 0.11f; }
    void StartMatch(SelectTeamController& controller) override;
    void OnStart() override;
    void OnShow() override;
};

class RobotModeButton final : public SpecialModeButton {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

private:
    float ShowDelay() const override { return 0.1f; }
    void StartMatch(SelectTeamController& controller) override;
};

class SuperheroModeButton final : public SpecialModeButton {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

private:
    float ShowDelay() const override { return 0.1f; }
    void StartMatch(SelectTeamController& controller) override;
};

} // namespace game
