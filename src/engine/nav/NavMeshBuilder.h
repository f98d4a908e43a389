#pragma once
#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"

namespace engine::nav_detail {

// Triangles (wound counter-clockwise from outside) in world space, and the solid shapes among them
// (boxes, spheres, capsules), whose insides are filled: Recast alone sees only their surfaces, and
// would find a hollow room inside a crate taller than an agent.
struct NavGeometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;
    std::vector<WorldShape> solids;
    Vec3 min{0, 0, 0}, max{0, 0, 0};
};

// Rasterises the geometry tile by tile into `cache` (already initialised) and builds
// every tile of `mesh` from it.
bool BuildTiles(const NavGeometry& geometry, const NavSettings& settings, int tilesX, int tilesZ, dtTileCache& cache,
                dtTileCacheCompressor& compressor, dtNavMesh& mesh);

}  // namespace engine::nav_detail
