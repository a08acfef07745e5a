#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// How a navigation mesh is baked: the size and reach of the agents it is made for, and how
// finely the level is sampled. Scenes give them under "navigation" in their settings
// (docs/navigation.md lists the keys).
struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // Highest step an agent walks up.
    float agentClimb = 0.4f;
    // Steepest walkable slope, in degrees.
    float agentSlope = 45.0f;
    // Sampling grid; zero picks a size from the agent radius and climb.
    float cellSize = 0.0f;
    float cellHeight = 0.0f;
    // How walkable areas are cut into polygons: monotone is quick and gives long, thin
    // polygons; watershed gives rounder ones at several times the cost on large levels.
    enum class Partition { Monotone, Watershed };
    Partition partition = Partition::Monotone;
    // Walkable patches smaller than this (square units) that no path joins to the largest one,
    // such as the tops of crates, are left out.
    float islandMinArea = 25.0f;

    float CellSize() const;
    float CellHeight() const;
};

// Reads the keys of one scene's "navigation" object over `settings`. Each key with a value out
// of its range (docs/navigation.md) is left as it was and named in `problems`.
void ReadNavMeshSettings(const nlohmann::json& navigation, NavMeshSettings& settings,
                         std::vector<std::string>& problems);

} // namespace engine
