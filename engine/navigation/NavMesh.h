#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <optional>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// A baked Detour navigation mesh and a query object over it.
class NavMesh {
public:
    // Polygons carry this flag unless they were left out (unreachable islands).
    static constexpr unsigned short kWalkable = 1;

    struct Point {
        Vec3 position;
        // The Detour polygon under it.
        std::uint64_t polygon;
    };

    // Takes Detour tile data made by dtCreateNavMeshData; null when Detour refuses it.
    static std::unique_ptr<NavMesh> FromTileData(unsigned char* data, int size);
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh();

    // The nearest walkable point within `halfExtents` of `point`, if any.
    std::optional<Point> Nearest(Vec3 point, Vec3 halfExtents) const;
    // Whether a walk on the mesh leads from the mesh point nearest `from` to the one nearest
    // `to` (each searched within `halfExtents`).
    bool Connects(Vec3 from, Vec3 to, Vec3 halfExtents) const;

    dtNavMesh& Detour() const { return *mesh_; }
    const dtQueryFilter& Filter() const { return *filter_; }
    int WalkablePolygonCount() const { return walkablePolygons_; }

private:
    NavMesh();

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    int walkablePolygons_ = 0;
};

} // namespace engine
