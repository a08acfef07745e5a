/*
 * Wraps a single-tile Detour mesh with its query object and a filter that admits only polygons
 * flagged kWalkable. FromTileData is the one way to create it, and it returns an object only when
 * both mesh and query are ready. Nearest snaps a position to a polygon, and Connects builds on it
 * to test whether a path joins two positions.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine {

namespace {
// Size of the search node pool; a search that exhausts it can end in a partial path, which
// Connects counts as no connection.
constexpr int kQueryNodes = 2048;

int CountWalkable(const dtNavMesh& mesh) {
    int count = 0;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (tile == nullptr || tile->header == nullptr) {
            continue;
        }
        for (int p = 0; p < tile->header->polyCount; ++p) {
            count += (tile->polys[p].flags & NavMesh::kWalkable) != 0 ? 1 : 0;
        }
    }
    return count;
}
} // namespace

NavMesh::NavMesh()
    : mesh_(dtAllocNavMesh(), dtFreeNavMesh)
    , query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery)
    , filter_(std::make_unique<dtQueryFilter>()) {
    filter_->setIncludeFlags(kWalkable);
}

NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::FromTileData(unsigned char* data, int size) {
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    // With DT_TILE_FREE_DATA a successful init gives the buffer to the mesh. After a failed one it
    // is still ours to free, while the query failure below must leave it to the mesh's destructor.
    if (dtStatusFailed(mesh->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    if (dtStatusFailed(mesh->query_->init(mesh->mesh_.get(), kQueryNodes))) {
        return nullptr;
    }
    mesh->walkablePolygons_ = CountWalkable(*mesh->mesh_);
    return mesh;
}

std::optional<NavMesh::Point> NavMesh::Nearest(Vec3 point, Vec3 halfExtents) const {
    if (!IsFinite(point)) {
        return std::nullopt;
    }
    dtPolyRef polygon = 0;
    Vec3 nearest(0.0f);
    const dtStatus status =
        query_->findNearestPoly(glm::value_ptr(point), glm::value_ptr(halfExtents), filter_.get(),
                                &polygon, glm::value_ptr(nearest));
    // Finding no polygon is still a success for Detour, reported as polygon 0, so both are tested.
    if (dtStatusFailed(status) || polygon == 0) {
        return std::nullopt;
    }
    return Point{nearest, polygon};
}

bool NavMesh::Connects(Vec3 from, Vec3 to, Vec3 halfExtents) const {
    const std::optional<Point> start = Nearest(from, halfExtents);
    const std::optional<Point> end = Nearest(to, halfExtents);
    if (!start || !end) {
        return false;
    }
    // A path that cannot reach its end stops at the polygon closest to it instead.
    constexpr int kMaxPolygons = 2048;
    std::vector<dtPolyRef> path(kMaxPolygons);
    int count = 0;
    const dtStatus status = query_->findPath(
        static_cast<dtPolyRef>(start->polygon), static_cast<dtPolyRef>(end->polygon),
        glm::value_ptr(start->position), glm::value_ptr(end->position), filter_.get(), path.data(),
        &count, kMaxPolygons);
    // A partial path also counts as success, so the detail bit and the last polygon decide. Two
    // points on the same polygon give a path of one and connect.
    return dtStatusSucceed(status) && !dtStatusDetail(status, DT_PARTIAL_RESULT) && count > 0 &&
           path[count - 1] == static_cast<dtPolyRef>(end->polygon);
}

} // namespace engine
