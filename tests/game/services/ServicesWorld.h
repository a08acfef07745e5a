#pragma once

#include "game/services/GameServices.h"
#include "support/GameWorld.h"

#include <string_view>
#include <vector>

namespace game_tests {

enum class Store { GooglePlay, Amazon };

// The whole game headless, with the shipped deployment settings for one store and the device's
// calendar set to a day when adverts run (tests move it where they need).
class ServicesWorld : public GameWorld {
public:
    explicit ServicesWorld(Store store = Store::GooglePlay, GameWorldOptions options = {});

    void SetDate(int year, int month, int day = 15);
    game::GameServices& Services() { return game::GameServices::Of(engine()); }
    game::HouseAdNetwork& HouseAds() { return Services().HouseAds(); }
    // The log lines that begin with "ADS ".
    std::vector<std::string> AdLines() { return log().LinesStartingWith("ADS "); }
    // The house network's calls of one network ("Chartboost."), in order.
    std::vector<std::string> CallsOf(std::string_view prefix);
};

// Options for a world of one data folder, or run as inside the editor.
GameWorldOptions WithData(const std::filesystem::path& dataDir, bool editor = false);
GameWorldOptions InEditor();

// The shipped deployment settings with the store set.
nlohmann::json ShippedDeployment(Store store);

} // namespace game_tests
