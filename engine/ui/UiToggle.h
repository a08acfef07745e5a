#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

class ComponentRegistry;
class GameObject;

// An on/off switch: a click flips it. Its `checkmark` object is shown while it is on.
class UiToggle final : public UiSelectable {
public:
    static void RegisterType(ComponentRegistry& registry);

    bool IsOn() const { return isOn_; }
    // Raises ValueChanged when the value changes, as a click would.
    void SetIsOn(bool on);
    // For code that mirrors a stored setting into the toggle without acting on it.
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& ValueChanged() { return valueChanged_; }

    GameObject* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(GameObject* checkmark);
    void Awake() override { ShowCheckmark(); }

protected:
    void OnPointerUp(const UiPointer& pointer, bool inside) override;

private:
    void SetChangeBindings(std::vector<MethodBinding> bindings);
    void ShowCheckmark();

    bool isOn_ = false;
    Handle<GameObject> checkmark_;
    UiEvent<bool> valueChanged_;
};

} // namespace engine
