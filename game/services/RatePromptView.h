#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace engine {
class ComponentRegistry;
class UiLabel;
} // namespace engine

namespace game {

// The dialog of the rate prompt (template Services/RatePrompt): its texts and its three buttons.
class RatePromptView final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Fill(std::string_view title, std::string_view message);

    void OnButtonRateNow();
    void OnButtonRemindLater();
    void OnButtonNeverAsk();

private:
    engine::Handle<engine::UiLabel> _title;
    engine::Handle<engine::UiLabel> _message;
};

} // namespace game
