/*
 * Bakes triangle geometry into a single-tile Detour navigation mesh with Recast. Settings and
 * bounds are first converted to cell counts and checked; then the geometry is sampled into a
 * heightfield, shrunk by the agent radius, split into regions and traced into polygons. Small
 * isolated patches lose their walkable flag before the result is packed for Detour. Each stage
 * reads what the previous one left in RecastBake's members, so their order is fixed. A failed
 * stage ends the bake with a null mesh and a message saying why.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <cmath>
#include <queue>
#include <vector>

namespace engine {

namespace {
// Detour's own limit, DT_VERTS_PER_POLYGON, is 6 as well, so this cannot be raised alone.
constexpr int kVertsPerPolygon = 6;

// The freeing function is a template argument, not a stored pointer, so the handles below can
// start out empty as members without being given a deleter.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* object) const { Free(object); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield,
                    RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Recast's grids are indexed with int and its span heights have RC_SPAN_HEIGHT_BITS bits;
// settings or geometry beyond these would overflow inside it, so the bake refuses them first.
constexpr double kMaxCells = 4096.0 * 4096.0;
constexpr double kMaxHeightCells = RC_SPAN_MAX_HEIGHT;
// The erosion step keeps twice the radius in an unsigned char.
constexpr double kMaxRadiusCells = 127.0;

// The config is complete only when `problem` is empty.
struct ConfigResult {
    rcConfig config{};
    std::string problem;
};

bool IsFinite(const float* v) {
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

// The Recast configuration for the settings and level bounds, or why there is none.
ConfigResult MakeConfig(const NavMeshSettings& settings, const float* low, const float* high) {
    ConfigResult result;
    rcConfig& config = result.config;
    config.cs = settings.CellSize();
    config.ch = settings.CellHeight();
    // Counted in double so that huge bounds give a large number to compare with the limits instead
    // of overflowing an int.
    const double width = std::ceil((static_cast<double>(high[0]) - low[0]) / config.cs);
    const double depth = std::ceil((static_cast<double>(high[2]) - low[2]) / config.cs);
    const double layers = std::ceil((static_cast<double>(high[1]) - low[1]) / config.ch);
    // Height and radius round up and climb rounds down, so the sampled agent is no smaller and
    // climbs no better than the real one. With cells 0.2 high, a height of 1.9 becomes 10 cells
    // and a climb of 0.5 becomes 2.
    const double height = std::ceil(settings.agentHeight / static_cast<double>(config.ch));
    const double climb = std::floor(settings.agentClimb / static_cast<double>(config.ch));
    const double radius = std::ceil(settings.agentRadius / static_cast<double>(config.cs));
    // Bad bounds make the counts above NaN or infinite, so they are reported first. The size test
    // below is written as !(a <= b) because a NaN, such as 0 / 0 from a zero cell size, fails each
    // comparison and so is refused; std::max keeps the NaN only because it is the first argument.
    if (!IsFinite(low) || !IsFinite(high)) {
        result.problem = "the level geometry has coordinates that are not finite";
    } else if (!(std::max(width, 1.0) * std::max(depth, 1.0) <= kMaxCells && layers <= kMaxCells)) {
        result.problem = "the level is too large to sample in cells of " +
                         std::to_string(config.cs) + " x " + std::to_string(config.ch) +
                         "; raise \"cellSize\" or \"cellHeight\"";
    } else if (height > kMaxHeightCells || climb > kMaxHeightCells) {
        result.problem = "\"agentHeight\" or \"agentClimb\" is too many cells of \"cellHeight\"";
    } else if (radius > kMaxRadiusCells) {
        result.problem = "\"agentRadius\" is more than " + std::to_string(kMaxRadiusCells) +
                         " cells of \"cellSize\"";
    }
    if (!result.problem.empty()) {
        return result;
    }
    config.walkableSlopeAngle = settings.agentSlope;
    config.walkableHeight = static_cast<int>(height);
    config.walkableClimb = static_cast<int>(climb);
    config.walkableRadius = static_cast<int>(radius);
    // Long contour edges are split at 12 world units, expressed in cells: 48 at a cell size of
    // 0.25. The cap keeps tiny cells from overflowing the int.
    config.maxEdgeLen = static_cast<int>(std::min(12.0 / config.cs, kMaxCells));
    config.maxSimplificationError = 1.3f;
    // Both areas count cells: isolated regions under 64 are dropped, and regions under 400 are
    // merged into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kVertsPerPolygon;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcVcopy(config.bmin, low);
    rcVcopy(config.bmax, high);
    // This rounds to the nearest cell, unlike the ceil used for the limits: an extent of 0.4 cells
    // gives 0 and one of 1.6 gives 2.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // A level narrower than one cell would give an empty grid, which the rasteriser indexes
    // before its start; widen it to one cell.
    if (config.width < 1) {
        config.width = 1;
        config.bmax[0] = config.bmin[0] + config.cs;
    }
    if (config.height < 1) {
        config.height = 1;
        config.bmax[2] = config.bmin[2] + config.cs;
    }
    return result;
}

// Flags every polygon walkable except those of connected patches smaller than `minArea` that
// are not the largest patch: the tops of crates and walls that no agent can reach.
void FlagReachablePolygons(rcPolyMesh& mesh, float minArea) {
    const int count = mesh.npolys;
    const int nvp = mesh.nvp;
    std::vector<int> patchOf(static_cast<std::size_t>(count), -1);
    std::vector<float> patchArea;
    // Shoelace formula on x and z, so slope is ignored. Vertices are in cells, hence the factor cs
    // squared: a 10 x 4 cell rectangle at cs 0.5 gives twice = 80, so 40 cells or 10 square units.
    // Polygons with fewer than nvp corners are padded with RC_MESH_NULL_IDX, where the loop ends
    // and `next` wraps to the first corner.
    const auto polygonArea = [&](int polygon) {
        const unsigned short* indices = &mesh.polys[polygon * 2 * nvp];
        float twice = 0.0f;
        for (int i = 0; i < nvp && indices[i] != RC_MESH_NULL_IDX; ++i) {
            const int next = (i + 1 < nvp && indices[i + 1] != RC_MESH_NULL_IDX) ? i + 1 : 0;
            const unsigned short* a = &mesh.verts[indices[i] * 3];
            const unsigned short* b = &mesh.verts[indices[next] * 3];
            twice += static_cast<float>(a[0] * b[2]) - static_cast<float>(b[0] * a[2]);
        }
        return std::abs(twice) * 0.5f * mesh.cs * mesh.cs;
    };
    // Flood fill: a polygon without a patch starts a new one, which spreads across shared edges.
    // Polygons are marked when queued, not when taken out, so none is queued twice and its area
    // counted double.
    for (int start = 0; start < count; ++start) {
        if (patchOf[static_cast<std::size_t>(start)] >= 0) {
            continue;
        }
        const int patch = static_cast<int>(patchArea.size());
        patchArea.push_back(0.0f);
        std::queue<int> open;
        open.push(start);
        patchOf[static_cast<std::size_t>(start)] = patch;
        while (!open.empty()) {
            const int polygon = open.front();
            open.pop();
            patchArea.back() += polygonArea(polygon);
            // A polygon takes 2 * nvp entries: first its vertex indices, then the neighbour across
            // each edge.
            const unsigned short* neighbours = &mesh.polys[polygon * 2 * nvp + nvp];
            for (int i = 0; i < nvp; ++i) {
                const unsigned short neighbour = neighbours[i];
                // Border edges are marked with the high bit; there are none inside one tile.
                if (neighbour == RC_MESH_NULL_IDX || (neighbour & 0x8000) != 0 ||
                    patchOf[neighbour] >= 0) {
                    continue;
                }
                patchOf[neighbour] = patch;
                open.push(neighbour);
            }
        }
    }
    // The largest patch stays whatever `minArea` says, so a small level still gets a usable mesh.
    // Of equal patches the first found wins.
    const auto largest =
        static_cast<int>(std::max_element(patchArea.begin(), patchArea.end()) - patchArea.begin());
    for (int polygon = 0; polygon < count; ++polygon) {
        const int patch = patchOf[static_cast<std::size_t>(polygon)];
        const bool kept = patch == largest || patchArea[static_cast<std::size_t>(patch)] >= minArea;
        // Dropped polygons stay in the mesh with flag 0; NavMesh's filter, which includes only
        // kWalkable, then passes over them.
        mesh.flags[polygon] =
            kept && mesh.areas[polygon] == RC_WALKABLE_AREA ? NavMesh::kWalkable : 0;
    }
}

// One bake, run once. It keeps a reference to the settings, which must outlive it, but copies the
// geometry into the flat float and int arrays Recast takes.
class RecastBake {
public:
    RecastBake(const TriangleMesh& geometry, const NavMeshSettings& settings)
        : settings_(settings) {
        vertices_.reserve(geometry.vertices.size() * 3);
        for (const Vec3& v : geometry.vertices) {
            vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
        }
        triangles_.assign(geometry.indices.begin(), geometry.indices.end());
    }

    NavMeshBake Run() {
        float low[3];
        float high[3];
        // Reads the first vertex unconditionally, so there must be at least one.
        rcCalcBounds(vertices_.data(), VertexCount(), low, high);
        ConfigResult made = MakeConfig(settings_, low, high);
        if (!made.problem.empty()) {
            return {nullptr, made.problem};
        }
        config_ = made.config;
        // The first stage to fail stops the chain and has left its reason in problem_.
        if (!Rasterize() || !Partition() || !Polygonize()) {
            return {nullptr, problem_};
        }
        FlagReachablePolygons(*polyMesh_, settings_.islandMinArea);
        return ToDetour();
    }

private:
    int VertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    int TriangleCount() const { return static_cast<int>(triangles_.size() / 3); }

    // Returns false so that a stage can record its reason and give up in one statement.
    bool Fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    bool Rasterize() {
        solid_.reset(rcAllocHeightfield());
        if (!solid_ || !rcCreateHeightfield(&context_, *solid_, config_.width, config_.height,
                                            config_.bmin, config_.bmax, config_.cs, config_.ch)) {
            return Fail("the level is too large to sample");
        }
        // Areas start as 0, Recast's unwalkable value, and marking raises only triangles within
        // the slope limit. Steeper ones are still rasterised, so they remain as obstacles.
        std::vector<unsigned char> areas(static_cast<std::size_t>(TriangleCount()), 0);
        rcMarkWalkableTriangles(&context_, config_.walkableSlopeAngle, vertices_.data(),
                                VertexCount(), triangles_.data(), TriangleCount(), areas.data());
        if (!rcRasterizeTriangles(&context_, vertices_.data(), VertexCount(), triangles_.data(),
                                  areas.data(), TriangleCount(), *solid_, config_.walkableClimb)) {
            return Fail("the level geometry could not be sampled");
        }
        // Low obstacles such as kerbs are made walkable first; the next two filters then remove
        // ledges and places without headroom. Run last, this one could bring back spans they had
        // removed.
        rcFilterLowHangingWalkableObstacles(&context_, config_.walkableClimb, *solid_);
        rcFilterLedgeSpans(&context_, config_.walkableHeight, config_.walkableClimb, *solid_);
        rcFilterWalkableLowHeightSpans(&context_, config_.walkableHeight, *solid_);
        return true;
    }

    bool Partition() {
        compact_.reset(rcAllocCompactHeightfield());
        if (!compact_ || !rcBuildCompactHeightfield(&context_, config_.walkableHeight,
                                                    config_.walkableClimb, *solid_, *compact_)) {
            return Fail("no walkable surface");
        }
        // The compact form replaces the solid heightfield, which is released now to keep peak
        // memory down.
        solid_.reset();
        // Eroding before the regions are built keeps the mesh edges an agent radius away from
        // walls, so a path can treat the agent as a point.
        if (!rcErodeWalkableArea(&context_, config_.walkableRadius, *compact_) || !BuildRegions()) {
            return Fail("the walkable surface could not be split into regions");
        }
        return true;
    }

    bool BuildRegions() {
        if (settings_.partition == NavMeshSettings::Partition::Monotone) {
            return rcBuildRegionsMonotone(&context_, *compact_, 0, config_.minRegionArea,
                                          config_.mergeRegionArea);
        }
        // Other settings use watershed partitioning, which needs the distance field first; the
        // monotone sweep above does without it. The border size is 0 in both because there is only
        // one tile.
        return rcBuildDistanceField(&context_, *compact_) &&
               rcBuildRegions(&context_, *compact_, 0, config_.minRegionArea,
                              config_.mergeRegionArea);
    }

    bool Polygonize() {
        contours_.reset(rcAllocContourSet());
        polyMesh_.reset(rcAllocPolyMesh());
        detail_.reset(rcAllocPolyMeshDetail());
        // The conditions run in order and stop at the first failure, so each builder gets finished
        // input from the one before.
        if (!contours_ || !polyMesh_ || !detail_ ||
            !rcBuildContours(&context_, *compact_, config_.maxSimplificationError,
                             config_.maxEdgeLen, *contours_) ||
            !rcBuildPolyMesh(&context_, *contours_, config_.maxVertsPerPoly, *polyMesh_) ||
            !rcBuildPolyMeshDetail(&context_, *polyMesh_, *compact_, config_.detailSampleDist,
                                   config_.detailSampleMaxError, *detail_)) {
            return Fail("the walkable surface could not be turned into polygons");
        }
        // Erosion and region filtering can remove everything without a Recast call failing, so an
        // empty result is caught here.
        if (polyMesh_->npolys == 0) {
            return Fail("no surface is wide and flat enough for the agents");
        }
        return true;
    }

    NavMeshBake ToDetour() {
        // These parameters only borrow the Recast arrays. dtCreateNavMeshData copies them into a
        // buffer of its own, so polyMesh_ and detail_ must stay alive until it returns.
        dtNavMeshCreateParams params{};
        params.verts = polyMesh_->verts;
        params.vertCount = polyMesh_->nverts;
        params.polys = polyMesh_->polys;
        params.polyAreas = polyMesh_->areas;
        params.polyFlags = polyMesh_->flags;
        params.polyCount = polyMesh_->npolys;
        params.nvp = polyMesh_->nvp;
        params.detailMeshes = detail_->meshes;
        params.detailVerts = detail_->verts;
        params.detailVertsCount = detail_->nverts;
        params.detailTris = detail_->tris;
        params.detailTriCount = detail_->ntris;
        // World units, unlike the cell counts of the same names in config_.
        params.walkableHeight = settings_.agentHeight;
        params.walkableRadius = settings_.agentRadius;
        params.walkableClimb = settings_.agentClimb;
        // Recast rounds surface heights up to whole cells; half a cell down centres the error.
        const float drop = config_.ch * 0.5f;
        // Detail vertices hold world heights and are shifted one by one. Polygon vertices are cell
        // offsets from bmin, so lowering the bounds below moves them by the same amount: 0.1 for
        // cells 0.2 high.
        for (int i = 0; i < detail_->nverts; ++i) {
            detail_->verts[i * 3 + 1] -= drop;
        }
        rcVcopy(params.bmin, polyMesh_->bmin);
        rcVcopy(params.bmax, polyMesh_->bmax);
        params.bmin[1] -= drop;
        params.bmax[1] -= drop;
        params.cs = config_.cs;
        params.ch = config_.ch;
        // The bounding volume tree lets nearest-polygon queries skip most polygons instead of
        // testing them one by one.
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) {
            return {nullptr, "Detour refused the polygons (too many vertices for one tile?)"};
        }
        // FromTileData takes over the buffer whether it succeeds or fails, so it must not be freed
        // here.
        auto mesh = NavMesh::FromTileData(data, size);
        if (!mesh) {
            return {nullptr, "Detour could not load the baked tile"};
        }
        return {std::move(mesh), {}};
    }

    const NavMeshSettings& settings_;
    std::vector<float> vertices_;
    std::vector<int> triangles_;
    // False turns off Recast's logging and timers; failures are reported through problem_ instead.
    rcContext context_{false};
    rcConfig config_{};
    Heightfield solid_;
    CompactHeightfield compact_;
    ContourSet contours_;
    PolyMesh polyMesh_;
    PolyMeshDetail detail_;
    std::string problem_;
};
} // namespace

NavMeshBake BuildNavMesh(const TriangleMesh& geometry, const NavMeshSettings& settings) {
    // Checked before the bake because the bounds need a vertex to start from.
    if (geometry.Empty()) {
        return {nullptr, "there is no static level geometry"};
    }
    // The temporary frees the remaining Recast data when this statement ends; the returned mesh
    // has its own copy.
    return RecastBake(geometry, settings).Run();
}

} // namespace engine
