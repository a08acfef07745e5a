#pragma once

#include "game/SurvivalWorld.h"
#include "game/services/GameServices.h"

#include <string_view>
#include <vector>

namespace game_tests {

enum class Store { GooglePlay, Amazon };

// The whole game headless, with the shipped deployment settings for one store and the device's
// calendar set to a day when adverts run (tests move it where they need).
class ServicesWorld : public SurvivalWorld {
public:
    explicit ServicesWorld(Store store = Store::GooglePlay, SurvivalWorldOptions options = {});

    void SetDate(int year, int month, int day = 15);
    game::GameServices& Services() { return game::GameServices::Of(engine()); }
    game::HouseAdNetwork& HouseAds() { return Services().HouseAds(); }
    // The log lines that begin with "ADS ".
    std::vector<std::string> AdLines() { return LinesStartingWith("ADS "); }
    // The house network's calls of one network ("Chartboost."), in order.
    std::vector<std::string> CallsOf(std::string_view prefix);
};

// Options for a world of one data folder, or run as inside the editor.
SurvivalWorldOptions WithData(const std::filesystem::path& dataDir, bool editor = false);
SurvivalWorldOptions InEditor();

// The shipped deployment settings with the store set.
nlohmann::json ShippedDeployment(Store store);

} // namespace game_tests
