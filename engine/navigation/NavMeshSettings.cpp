#include "engine/navigation/NavMeshSettings.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
struct Key {
    const char* name;
    float NavMeshSettings::*field;
    float low;
    float high;
    bool zeroAllowed;
};

constexpr float kNoLimit = 1e9f;

constexpr std::array<Key, 7> kKeys{{
    {"agentRadius", &NavMeshSettings::agentRadius, 0.0f, kNoLimit, false},
    {"agentHeight", &NavMeshSettings::agentHeight, 0.0f, kNoLimit, false},
    {"agentClimb", &NavMeshSettings::agentClimb, 0.0f, kNoLimit, true},
    {"agentSlope", &NavMeshSettings::agentSlope, 0.0f, 90.0f, true},
    {"cellSize", &NavMeshSettings::cellSize, 0.0f, kNoLimit, true},
    {"cellHeight", &NavMeshSettings::cellHeight, 0.0f, kNoLimit, true},
    {"islandMinArea", &NavMeshSettings::islandMinArea, 0.0f, kNoLimit, true},
}};

bool InRange(const Key& key, double value) {
    return value <= key.high && (value > key.low || (key.zeroAllowed && value == key.low));
}

void ReadPartition(const nlohmann::json& value, NavMeshSettings& settings,
                   std::vector<std::string>& problems) {
    if (value == "monotone") {
        settings.partition = NavMeshSettings::Partition::Monotone;
    } else if (value == "watershed") {
        settings.partition = NavMeshSettings::Partition::Watershed;
    } else {
        problems.push_back("navigation setting \"partition\" must be \"monotone\" or "
                           "\"watershed\", got " +
                           value.dump());
    }
}
} // namespace

float NavMeshSettings::CellSize() const {
    // One radius per cell erodes walls by exactly the radius and keeps a 200-unit arena to a
    // quarter of a million cells, baked in about a tenth of a second.
    return cellSize > 0.0f ? cellSize : std::max(agentRadius, 0.05f);
}

float NavMeshSettings::CellHeight() const {
    // Fine enough that a step of exactly the climb still counts and that agents stand close
    // to the real floor: the baked surface lies within half a cell of it.
    return cellHeight > 0.0f ? cellHeight : std::clamp(agentClimb * 0.5f, 0.02f, 0.1f);
}

void ReadNavMeshSettings(const nlohmann::json& navigation, NavMeshSettings& settings,
                         std::vector<std::string>& problems) {
    if (!navigation.is_object()) {
        problems.push_back("\"navigation\" must be an object of settings");
        return;
    }
    for (const auto& item : navigation.items()) {
        // Named, not bound: clang before 16 cannot capture a structured binding.
        const std::string& name = item.key();
        const nlohmann::json& value = item.value();
        if (name == "partition") {
            ReadPartition(value, settings, problems);
            continue;
        }
        const auto key =
            std::find_if(kKeys.begin(), kKeys.end(), [&](const Key& k) { return name == k.name; });
        if (key == kKeys.end()) {
            problems.push_back("unknown navigation setting \"" + name + "\"");
        } else if (!value.is_number() || !InRange(*key, value.get<double>())) {
            problems.push_back("navigation setting \"" + name +
                               "\" is out of range: " + value.dump());
        } else {
            settings.*(key->field) = static_cast<float>(value.get<double>());
        }
    }
}

} // namespace engine
