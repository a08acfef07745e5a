#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace engine {
class ComponentRegistry;
class UiLabel;
} // namespace engine

namespace game {

// The full-screen card of a house advert (template Services/HouseAd).
class HouseAdCard final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Fill(std::string_view title, std::string_view message, std::string_view footer);
    // The card's close button.
    void OnButtonClose();

private:
    engine::Handle<engine::UiLabel> _title;
    engine::Handle<engine::UiLabel> _message;
    engine::Handle<engine::UiLabel> _footer;
};

} // namespace game
