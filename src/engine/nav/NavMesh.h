#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

// How the navigation mesh is built. Project settings come from the "navigation" object of
// content/project.json, with these names; "layers" lists the layer names whose colliders count.
struct NavSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    // The highest ledge an agent steps onto.
    float agentClimb = 0.4f;
    // The steepest walkable slope, in degrees.
    float agentSlope = 45;
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    // Cells along a tile's side; obstacles rebuild only the tiles they touch.
    int tileSize = 48;
    uint32_t layers = 0xffffffffu;
    int maxAgents = 256;
    int maxObstacles = 256;
};

struct NavHit {
    Vec3 position{0, 0, 0};
    float distance = 0;
};

ENGINE_ENUM(NavPathStatus, uint8_t, Complete, Partial, Invalid)

// A path as straight segments between corners, from the start to the end (or, when the end cannot
// be reached, to the reachable point nearest to it).
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;
    float Length() const;
};

// The walkable surface of the loaded scenes. It is built from the solid static colliders on the
// navigation layers (colliders on objects with a NavObstacle excluded) the first time it is needed
// after a scene loads or unloads, or when Build is called.
class NavMesh {
public:
    // Builds it now from the colliders enabled at this moment; false when there is nothing walkable.
    static bool Build();
    static void Clear();
    static bool IsBuilt();
    // The nearest point of the mesh within maxDistance of the point.
    static std::optional<NavHit> Sample(const Vec3& point, float maxDistance);
    static NavPath CalculatePath(const Vec3& from, const Vec3& to);
    // How wide the walkable surface is through the mesh point nearest `point` (within 0.5 m): the
    // shortest of its spans along four directions, up to 4 m; 0 off the mesh. Doorways and
    // passages are as wide as an agent's centre can move across them.
    static float Width(const Vec3& point);
    // A mesh point near a random spot within `radius` of `center` (at its height): up to `tries`
    // spots, each sampled within `sampleDistance`; nothing when none lies near the mesh.
    static std::optional<Vec3> RandomPointAround(const Vec3& center, float radius, int tries, float sampleDistance = 2,
                                                 Random* random = nullptr);
    static const NavSettings& Settings();
    // Takes effect at the next build.
    static void SetSettings(const NavSettings& settings);
};

}  // namespace engine
