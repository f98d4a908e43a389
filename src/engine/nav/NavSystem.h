#pragma once
// The navigation behind NavMesh, NavAgent and NavObstacle, over Recast, Detour, DetourTileCache and
// DetourCrowd. Internal to the engine's navigation code.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class PhysicsWorld;

namespace nav_detail {
struct MeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

// Tile layers are kept as they are: they are small and rebuilt often.
struct CopyCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

// Marks every polygon of a rebuilt tile walkable (Detour's default filter skips flags of 0).
struct FlagPolys : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};
}  // namespace nav_detail

// The runtime's navigation: one mesh for the loaded scenes, its tile cache for carved obstacles,
// and the crowd that moves the agents after each frame's updates.
class NavSystem : public RuntimeSystem {
public:
    static constexpr int kOrder = 200;
    static constexpr unsigned short kWalkable = 1;
    static NavSystem& Get();
    static NavSystem* Find();

    NavSystem();
    ~NavSystem() override;

    void FrameStart() override;
    void AfterUpdate() override;

    bool Build();
    void Clear();
    bool IsBuilt() const { return navMesh_ != nullptr; }
    // Builds when marked for it, places obstacles and applies the cuts waiting in the tile cache.
    void Refresh();
    const NavSettings& Settings() const { return settings_; }
    void SetSettings(const NavSettings& s) { settings_ = s; }

    std::optional<NavHit> Sample(const Vec3& point, float maxDistance);
    NavPath CalculatePath(const Vec3& from, const Vec3& to);
    float Width(const Vec3& point);

    void AddAgent(NavAgent& a);
    void RemoveAgent(NavAgent& a);
    bool SetDestination(NavAgent& a, const Vec3& target);
    bool Teleport(NavAgent& a, const Vec3& position);
    void ResetPath(NavAgent& a);
    const dtCrowdAgent* CrowdAgent(const NavAgent& a) const;
    float RemainingDistance(const NavAgent& a) const;

    void AddObstacle(NavObstacle& o);
    void RemoveObstacle(NavObstacle& o);

    // Detour's own mesh and crowd, for tools and benchmarks that set Detour itself beside ours.
    const dtNavMesh* DetourMesh() const { return navMesh_.get(); }
    const dtCrowd* DetourCrowd() const { return crowd_.get(); }

private:
    void LoadSettings();
    bool Nearest(const Vec3& point, const Vec3& halfExtents, dtPolyRef& ref, Vec3& nearest) const;
    // The surface height under a mesh point: the static collider just below it when there is one,
    // since the mesh itself is only accurate to a cell.
    float GroundHeight(PhysicsWorld* physics, const Vec3& meshPoint) const;
    dtCrowdAgentParams ParamsOf(const NavAgent& a) const;
    bool Bind(NavAgent& a);
    void Unbind(NavAgent& a);
    void SyncAgent(NavAgent& a);
    void FollowAgent(NavAgent& a, float dt, PhysicsWorld* physics);
    void TurnAgent(NavAgent& a, Transform& t, const Vec2& wanted, float dt);
    // Counts how long a walking agent has been held in place and lets it walk through the others
    // once that is too long.
    void TrackProgress(NavAgent& a, const dtCrowdAgent& ag, float dt);
    void SyncObstacle(NavObstacle& o);
    // The mesh under an obstacle that does not carve, when it stands on it.
    bool Floor(const Vec3& center, const Vec3& extents, dtPolyRef& ref, Vec3& nearest) const;
    // Reads where each obstacle that does not carve stands and how fast it goes, for the crowd.
    void TrackObstacles(float dt);
    // Puts those obstacles back where they stand after the crowd's step (it moves what it holds).
    void PinObstacles();
    // Where an obstacle agents give way to is heading: from where, which way, how fast and how far
    // ahead.
    struct Way {
        Vec2 at{0, 0}, direction{0, 1};
        float speed = 0, reach = 0, bodyRadius = 0;
        // A body of this radius at the spot stands in the way.
        bool Holds(const Vec2& spot, float radius) const;
    };
    // The way of an obstacle agents give way to while it moves (and, with standingToo, the way it
    // faces while it stands); false when it has none.
    bool WayOf(const NavObstacle& o, bool standingToo, Way& way) const;
    // The obstacle whose way a body at the spot stands in, or null.
    const NavObstacle* ComingAt(const Vec2& spot, float radius, bool standingToo, Way& way) const;
    // The mesh's width through a point of it, found out no further than `enough`.
    float Width(dtPolyRef ref, const Vec3& point, float enough) const;
    // The obstacle an agent stands against (of those agents give way to, or of all), or null.
    const NavObstacle* Touching(const dtCrowdAgent& ag, bool givenWayOnly) const;
    // Steps an agent out of an obstacle's way, and back to its walk once the obstacle has passed.
    void GiveWay(NavAgent& a, float dt);
    bool StepAside(NavAgent& a, const dtCrowdAgent& ag, const Way& way);
    void EndGivingWay(NavAgent& a);
    // An agent walking through the other agents still keeps out of the obstacles.
    void KeepClearOfObstacles(NavAgent& a);
    void Uncarve(NavObstacle& o);
    void DropFromCrowd(NavObstacle& o);
    void Flush();

    NavSettings settings_;
    bool dirty_ = true;
    nav_detail::CopyCompressor compressor_;
    nav_detail::FlagPolys flagPolys_;
    dtTileCacheAlloc alloc_;
    std::unique_ptr<dtTileCache, nav_detail::MeshDeleter> tileCache_;
    std::unique_ptr<dtNavMesh, nav_detail::MeshDeleter> navMesh_;
    std::unique_ptr<dtNavMeshQuery, nav_detail::MeshDeleter> query_;
    std::unique_ptr<dtCrowd, nav_detail::MeshDeleter> crowd_;
    dtQueryFilter filter_;
    std::vector<NavAgent*> agents_;
    std::vector<NavObstacle*> obstacles_;
};

}  // namespace engine
