/*
 * Turns collision geometry into a tiled navigation mesh with Recast and Detour. BuildTiles marks
 * which triangles are flat enough, then RasterizeTile voxelises each tile, FillSolids blocks the
 * insides of solid shapes, and filters and erosion leave the cells where an agent's centre fits.
 * The result is stored as compressed layers in the tile cache, from which a second pass builds the
 * mesh tiles. A failed step returns false up the chain, and tiles already added stay in the cache.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "engine/physics/ShapeGeometry.h"

namespace engine::nav_detail {

namespace {

// Lets one deleter type serve the unique_ptrs below; Recast objects must go back through their
// matching rcFree function, not delete.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

rcConfig TileConfig(const NavSettings& s) {
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast wants whole cells. Height and radius round up so an agent does not get less room than
    // it needs, and climb rounds down so it is not asked to step higher than it can. The default
    // settings give a height of 18, a climb of 4 and a radius of 3 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12 / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileSize;
    // Each tile is voxelised with a margin wider than the erosion radius, so that erosion at the
    // seam sees the neighbouring ground instead of an edge. A radius of 3 cells gives a border of
    // 6 and, with 48-cell tiles, a field of 48 + 12 = 60 cells.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    return cfg;
}

// Where a vertical line at (x, z) is inside the shape, as a height range.
std::optional<std::pair<float, float>> VerticalSpan(const WorldShape& s, float x, float z) {
    const Bounds b = shape_geometry::GetBounds(s);
    if (x < b.Min().x || x > b.Max().x || z < b.Min().z || z > b.Max().z) return std::nullopt;
    if (s.kind == ShapeKind::Box) {
        // The line in the box's frame is a + t b; each slab |a_i + t b_i| <= h_i limits t.
        const Quat toLocal = glm::inverse(s.rotation);
        // Starting the line at height 0 makes t the world height itself. An upright box centred at
        // y = 2 with half-height 1 has a.y = -2 and dir.y = 1, so t runs from 1 to 3.
        const Vec3 a = toLocal * (Vec3(x, 0, z) - s.position);
        const Vec3 dir = toLocal * kUp;
        float lo = -1e30f, hi = 1e30f;
        for (int i = 0; i < 3; ++i) {
            const float h = s.halfExtents[i];
            if (std::abs(dir[i]) < 1e-6f) {
                if (std::abs(a[i]) > h) return std::nullopt;
                continue;
            }
            float t0 = (-h - a[i]) / dir[i], t1 = (h - a[i]) / dir[i];
            if (t0 > t1) std::swap(t0, t1);
            lo = std::max(lo, t0);
            hi = std::min(hi, t1);
        }
        // The column can cross the bounding box and still miss a rotated box, which leaves no
        // common interval.
        if (lo > hi) return std::nullopt;
        return std::make_pair(lo, hi);
    }
    // Spheres and capsules: the distance to the core is convex along the line, so the inside is
    // one interval around its nearest point.
    auto inside = [&](float y) {
        const Vec3 p(x, y, z);
        return glm::length(shape_geometry::ClosestPoint(s, p) - p) < 1e-5f;
    };
    float lo = b.Min().y, hi = b.Max().y;
    // A ternary search finds the height nearest the core; if that point is not inside, no point of
    // the column is.
    for (int i = 0; i < 40; ++i) {
        const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        auto depth = [&](float y) {
            const Vec3 p(x, y, z);
            const Vec3 axis = s.rotation * (s.axis == 0 ? kRight : s.axis == 2 ? kForward : kUp);
            const Vec3 d = p - s.position;
            const float along = std::clamp(glm::dot(d, axis), -s.halfHeight, s.halfHeight);
            return glm::length(d - axis * along);
        };
        if (depth(m1) < depth(m2)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    const float mid = (lo + hi) / 2;
    if (!inside(mid)) return std::nullopt;
    // Bisects between a point inside and the edge of the bounds. The first end moves just to
    // points found inside, so the returned height still passes the inside test.
    auto edge = [&](float in, float out) {
        for (int i = 0; i < 30; ++i) {
            const float m = (in + out) / 2;
            (inside(m) ? in : out) = m;
        }
        return in;
    };
    return std::make_pair(edge(mid, b.Min().y), edge(mid, b.Max().y));
}

// Fills the insides of solid shapes with unwalkable spans; a top face rasterised at the same
// height keeps its walkable area when the spans merge.
bool FillSolids(rcContext& ctx, const NavGeometry& g, const rcConfig& cfg, rcHeightfield& hf) {
    for (const WorldShape& s : g.solids) {
        const Bounds b = shape_geometry::GetBounds(s);
        // The range is clipped to this tile's field; a shape wholly outside it leaves x0 > x1 or
        // z0 > z1 and adds nothing.
        const int x0 = std::max(0, static_cast<int>(std::floor((b.Min().x - hf.bmin[0]) / cfg.cs)));
        const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((b.Max().x - hf.bmin[0]) / cfg.cs)));
        const int z0 = std::max(0, static_cast<int>(std::floor((b.Min().z - hf.bmin[2]) / cfg.cs)));
        const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((b.Max().z - hf.bmin[2]) / cfg.cs)));
        for (int cz = z0; cz <= z1; ++cz) {
            for (int cx = x0; cx <= x1; ++cx) {
                const float x = hf.bmin[0] + (cx + 0.5f) * cfg.cs, z = hf.bmin[2] + (cz + 0.5f) * cfg.cs;
                const auto span = VerticalSpan(s, x, z);
                if (!span) continue;
                // Floor and ceil widen the span to whole cells: with 0.1 cells, heights 0.25 to
                // 0.52 above the field's bottom become 2 to 6. The clamps keep added spans in
                // range for the unsigned short casts, and a shape below the field ends up empty
                // and is skipped.
                const int smin = std::max(0, static_cast<int>(std::floor((span->first - hf.bmin[1]) / cfg.ch)));
                const int smax =
                    std::min(RC_SPAN_MAX_HEIGHT, static_cast<int>(std::ceil((span->second - hf.bmin[1]) / cfg.ch)));
                if (smax <= smin) continue;
                if (!rcAddSpan(&ctx, hf, cx, cz, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                               RC_NULL_AREA, cfg.walkableClimb)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// One tile's walkable layers, added to the cache.
bool RasterizeTile(rcContext& ctx, const NavGeometry& g, const std::vector<unsigned char>& areas, rcConfig cfg, int tx,
                   int tz, dtTileCache& cache, dtTileCacheCompressor& compressor) {
    // With the default settings a tile is 7.2 wide; for g.min.x = 0, tile 1 covers 7.2 to 14.4 and
    // is voxelised from 6.3 to 15.3.
    const float tileWorld = cfg.tileSize * cfg.cs;
    cfg.bmin[0] = g.min.x + tx * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmin[1] = g.min.y;
    cfg.bmin[2] = g.min.z + tz * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmax[0] = g.min.x + (tx + 1) * tileWorld + cfg.borderSize * cfg.cs;
    cfg.bmax[1] = g.max.y;
    cfg.bmax[2] = g.min.z + (tz + 1) * tileWorld + cfg.borderSize * cfg.cs;

    std::unique_ptr<rcHeightfield, RecastDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return false;
    }
    const int vertexCount = static_cast<int>(g.vertices.size() / 3);
    const int triangleCount = static_cast<int>(g.triangles.size() / 3);
    if (!rcRasterizeTriangles(&ctx, g.vertices.data(), vertexCount, g.triangles.data(), areas.data(), triangleCount,
                              *solid, cfg.walkableClimb)) {
        return false;
    }
    if (!FillSolids(ctx, g, cfg, *solid)) return false;
    // The order matters: this pass can make spans walkable again, such as kerbs within climbing
    // height, and the next two then remove ledges and places too low to stand in.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, RecastDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact)) {
        return false;
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return false;
    std::unique_ptr<rcHeightfieldLayerSet, RecastDeleter> layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *compact, cfg.borderSize, cfg.walkableHeight, *layers)) {
        return false;
    }
    // Floors above one another go into separate layers, since a layer holds one height per cell.
    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header;
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // The cache's tile y is the world's z.
        header.ty = tz;
        header.tlayer = i;
        for (int k = 0; k < 3; ++k) {
            header.bmin[k] = layer.bmin[k];
            header.bmax[k] = layer.bmax[k];
        }
        // Sizes are stored in one byte, so tileSize must not exceed 255.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data,
                                                 &dataSize))) {
            return false;
        }
        // With this flag the cache owns data once the tile is added; on failure it still has to be
        // freed here.
        if (dtStatusFailed(cache.addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            return false;
        }
    }
    return true;
}

}  // namespace

bool BuildTiles(const NavGeometry& g, const NavSettings& settings, int tilesX, int tilesZ, dtTileCache& cache,
                dtTileCacheCompressor& compressor, dtNavMesh& mesh) {
    rcContext ctx(false);
    const rcConfig cfg = TileConfig(settings);
    const int vertexCount = static_cast<int>(g.vertices.size() / 3);
    const int triangleCount = static_cast<int>(g.triangles.size() / 3);
    // The slope test does not depend on the tile, so it runs once and the tiles share its result;
    // triangles that are too steep keep the null area.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), vertexCount, g.triangles.data(),
                            triangleCount, areas.data());
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) {
            if (!RasterizeTile(ctx, g, areas, cfg, tx, tz, cache, compressor)) return false;
        }
    }
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) {
            if (dtStatusFailed(cache.buildNavMeshTilesAt(tx, tz, &mesh))) return false;
        }
    }
    return true;
}

}  // namespace engine::nav_detail
