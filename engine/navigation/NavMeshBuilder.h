#pragma once

#include "engine/navigation/NavMeshSettings.h"
#include "engine/physics/TriangleMesh.h"

#include <memory>
#include <string>

namespace engine {

class NavMesh;

struct NavMeshBake {
    // Null when nothing walkable came out; `problem` then says why.
    std::unique_ptr<NavMesh> mesh;
    std::string problem;
};

// Bakes world-space level geometry into a single-tile navigation mesh with Recast: walkable
// surfaces for agents of the given size, with islands nobody can reach left out.
NavMeshBake BuildNavMesh(const TriangleMesh& geometry, const NavMeshSettings& settings);

} // namespace engine
