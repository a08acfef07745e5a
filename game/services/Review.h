#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace engine {
class ComponentRegistry;
}

namespace game {

// Asks satisfied players for a store rating: its start-up hands the schedule and the texts to
// the rate prompt, which counts launches and time itself.
class Review final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr std::string_view kTitle = "Hello!";
    static constexpr std::string_view kGooglePlayMessage =
        "If you enjoyed this game please review in Google Play- I will add more guns :)";
    static constexpr std::string_view kAmazonMessage =
        "If you enjoyed this game please review in Amazon- I will add more guns :)";

    void Start() override;
};

} // namespace game
