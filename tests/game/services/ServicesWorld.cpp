/*
 * Builds the headless game for the service tests as if it were installed from a chosen store. The
 * constructor lets GameWorld set itself up, then applies the shipped deployment settings with the
 * store replaced, and last sets a fixed date.
 */
#include "game/services/ServicesWorld.h"

#include "engine/content/AssetFiles.h"
#include "engine/platform/Calendar.h"
#include "game/GameModule.h"

#include <fstream>

namespace game_tests {

nlohmann::json ShippedDeployment(Store store) {
    std::ifstream file(testing_support::GameAssetsDir() / "deployment.json");
    nlohmann::json deployment = nlohmann::json::parse(file);
    // Only the store entry is overwritten, so the tests run with the other settings exactly as
    // shipped.
    deployment["store"] = store == Store::Amazon ? "Amazon" : "GooglePlay";
    return deployment;
}

GameWorldOptions WithData(const std::filesystem::path& dataDir, bool editor) {
    GameWorldOptions options;
    options.dataDir = dataDir;
    options.editor = editor;
    return options;
}

GameWorldOptions InEditor() {
    return WithData({}, true);
}

ServicesWorld::ServicesWorld(Store store, GameWorldOptions options)
    : GameWorld(options) {
    game::ApplyDeployment(ShippedDeployment(store));
    SetDate(2026, 12, 30);
}

void ServicesWorld::SetDate(int year, int month, int day) {
    engine().GetSubsystem<engine::Calendar>().SetNow(engine::LocalMidnight({year, month, day}));
}

// Returns copies in call order; an empty prefix would match every call.
std::vector<std::string> ServicesWorld::CallsOf(std::string_view prefix) {
    std::vector<std::string> calls;
    for (const std::string& call : HouseAds().Calls()) {
        if (call.starts_with(prefix)) {
            calls.push_back(call);
        }
    }
    return calls;
}

} // namespace game_tests
