#include "engine/nav/NavSystem.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/LoadContext.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/runtime/SceneManager.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using namespace nav_detail;

namespace {

constexpr int kLayersPerTile = 4;
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 32;
// How close counts as there for an agent with no stopping distance.
constexpr float kArrived = 0.05f;
// An agent that wants to walk but has moved at under a fifth of its speed for this long walks
// through the other agents for a while: steering alone never parts two that meet head-on where
// only one fits.
constexpr float kStuckSeconds = 1.0f;
constexpr float kPassThroughSeconds = 2.0f;
// An obstacle agents give way to comes at an agent when it moves at least kComingSpeed towards a
// spot it would reach within kGiveWaySeconds, passing closer than kGiveWayMargin to an agent there.
constexpr float kComingSpeed = 0.3f;
constexpr float kGiveWaySeconds = 1.5f;
constexpr float kGiveWayMargin = 0.25f;
// An agent that has stepped aside waits there while the obstacle still moves this near, and goes
// back to what it did after this long in any case.
constexpr float kGiveWayWaitRange = 2.5f;
constexpr float kGiveWayMaxSeconds = 5.0f;
// The spots looked at to step aside to: rings round the agent, kAsideDirections spots to a ring;
// the paths to at most kAsidePaths of them, nearest first. With none, it looks again after
// kAsideRetrySeconds.
constexpr float kAsideRings[] = {0.6f, 1.1f, 1.7f, 2.5f};
constexpr int kAsideDirections = 16;
constexpr int kAsidePaths = 12;
constexpr float kAsideRetrySeconds = 0.25f;
// A spot on the far side of the obstacle's way counts as this much further (it means crossing it),
// and one ahead of the obstacle a part of how far ahead it is (the obstacle goes on that way).
constexpr float kCrossingCost = 1.0f;
constexpr float kAheadCost = 0.5f;
// How far ahead of a standing obstacle agents keep out of the way it faces.
constexpr float kStandingReach = 0.5f;
// Spots where the mesh is narrower than this are doorways and passages: no one steps aside to them.
constexpr float kNarrowWidth = 1.0f;
// A spot less than kRoomyMargin beyond the clearance counts kTightCost a metre further.
constexpr float kRoomyMargin = 0.5f;
constexpr float kTightCost = 1.0f;
// Faster than this an obstacle is taken to go no further in kGiveWaySeconds than at this speed.
constexpr float kFastest = 3.0f;
// The path to a spot aside is checked against the obstacle's way at steps this long.
constexpr float kPathCheckStep = 0.15f;
// How far NavMesh::Width looks to each side.
constexpr float kWidthReach = 2.0f;
// Near enough to the aside spot to be there.
constexpr float kAsideReached = 0.2f;
// An obstacle that moved further than this in a frame was put there: it has no speed.
constexpr float kObstacleJump = 1.0f;
// An agent this close to an obstacle's edge stands against it.
constexpr float kTouching = 0.1f;

const float* Ptr(const Vec3& v) { return &v.x; }
Vec3 ToVec(const float* f) { return {f[0], f[1], f[2]}; }

bool Pending(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float YawOf(const Quat& q) {
    const Vec3 f = q * kForward;
    return std::atan2(f.x, f.z);
}

// The way a rotation faces over the ground, as a unit (x, z); straight ahead when it faces up or
// down.
Vec2 FacingOf(const Quat& q) {
    const Vec3 f = q * kForward;
    const float length = std::sqrt(f.x * f.x + f.z * f.z);
    return length > 0 ? Vec2(f.x, f.z) / length : Vec2(0, 1);
}

// The turn about the up axis that faces the unit (x, z), from its half angle without trigonometry:
// (1 + z, x) and (x, 1 - z) both point along (cos, sin) of the half angle, and each is exact where
// the other cancels.
Quat YawFacing(const Vec2& facing) {
    const Quat q = facing.y >= 0 ? Quat(1 + facing.y, 0, facing.x, 0) : Quat(facing.x, 0, 1 - facing.y, 0);
    return glm::normalize(q);
}

// A root's world position is its local one: read so, it needs no rebuild of the matrix that the
// agent's own move of the frame before left stale.
Vec3 WorldPosition(const Transform& t) { return t.Parent() ? t.Position() : t.LocalPosition(); }

Vec2 Flat(const float* p) { return {p[0], p[2]}; }
Vec2 Flat(const Vec3& v) { return {v.x, v.z}; }

// Where a spot lies from something at `at` moving along the unit `direction`: how far ahead, and
// how far to its left (positive) or right.
struct Offset {
    float along, lateral;
};
Offset OffsetFrom(const Vec2& at, const Vec2& direction, const Vec2& spot) {
    const Vec2 rel = spot - at;
    return {glm::dot(rel, direction), direction.y * rel.x - direction.x * rel.y};
}

}  // namespace

dtStatus CopyCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                  const int maxCompressedSize, int* compressedSize) {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus CopyCompressor::decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                                    const int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

void FlagPolys::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = 0;
        polyFlags[i] = NavSystem::kWalkable;
    }
}

NavSystem& NavSystem::Get() { return Runtime::Current().GetOrCreateSystem<NavSystem>(kOrder); }

NavSystem* NavSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->FindSystem<NavSystem>() : nullptr;
}

NavSystem::NavSystem() {
    LoadSettings();
    filter_.setIncludeFlags(kWalkable);
    SceneManager& scenes = Runtime::Current().Scenes();
    scenes.sceneLoaded.Add(this, [this](Scene*) { dirty_ = true; });
    scenes.sceneUnloaded.Add(this, [this](Scene*) { dirty_ = true; });
}

NavSystem::~NavSystem() {
    SceneManager& scenes = Runtime::Current().Scenes();
    scenes.sceneLoaded.Remove(this);
    scenes.sceneUnloaded.Remove(this);
    for (NavAgent* a : agents_) a->crowdIndex_ = -1;
    for (NavObstacle* o : obstacles_) {
        o->crowdIndex_ = -1;
        o->carvedRef_ = 0;
        o->placed_ = false;
    }
}

void NavSystem::LoadSettings() {
    ProjectSettings project(Runtime::Current().GetContent(), "navigation");
    if (!project) return;
    LoadContext& ctx = project.Context();
    const Json& nav = project.Section();
    detail::ExpectType(nav, nav.is_object(), "an object", ctx);
    NavSettings& s = settings_;
    const std::pair<const char*, float*> floats[] = {{"agentRadius", &s.agentRadius}, {"agentHeight", &s.agentHeight},
                                                     {"agentClimb", &s.agentClimb},   {"agentSlope", &s.agentSlope},
                                                     {"cellSize", &s.cellSize},       {"cellHeight", &s.cellHeight}};
    const std::pair<const char*, int*> ints[] = {
        {"tileSize", &s.tileSize}, {"maxAgents", &s.maxAgents}, {"maxObstacles", &s.maxObstacles}};
    for (const auto& [key, value] : nav.items()) {
        PathGuard k(ctx, key);
        auto isKey = [&key](const auto& entry) { return key == entry.first; };
        if (auto f = std::find_if(std::begin(floats), std::end(floats), isKey); f != std::end(floats)) {
            FieldCodec<float>::Read(value, *f->second, ctx);
        } else if (auto i = std::find_if(std::begin(ints), std::end(ints), isKey); i != std::end(ints)) {
            FieldCodec<int>::Read(value, *i->second, ctx);
        } else if (key == "layers") {
            std::vector<std::string> names;
            FieldCodec<std::vector<std::string>>::Read(value, names, ctx);
            s.layers = 0;
            for (const auto& name : names) {
                const int layer = Layers::NameToLayer(name);
                if (layer < 0) ctx.Fail("unknown layer '" + name + "'");
                s.layers |= 1u << layer;
            }
        } else {
            ctx.Fail("unknown field '" + key + "'");
        }
    }
    if (s.cellSize <= 0 || s.cellHeight <= 0 || s.agentHeight <= 0 || s.agentRadius < 0) {
        ctx.Fail("cell sizes and the agent's height must be positive");
    }
    if (s.tileSize < 8 || s.tileSize > 250) ctx.Fail("tileSize must be between 8 and 250");
}

// ---- Building ----

void NavSystem::Clear() {
    for (NavAgent* a : agents_) a->crowdIndex_ = -1;
    for (NavObstacle* o : obstacles_) {
        o->crowdIndex_ = -1;
        o->carvedRef_ = 0;
        o->placed_ = false;
    }
    crowd_.reset();
    query_.reset();
    tileCache_.reset();
    navMesh_.reset();
}

bool NavSystem::Build() {
    Clear();
    dirty_ = false;
    NavGeometry g;
    std::vector<Vec3> vertices;
    if (PhysicsWorld* physics = PhysicsWorld::Find()) {
        for (const Collider* c : physics->Colliders()) {
            if (c->isTrigger || c->IsCharacter() || c->AttachedRigidBody()) continue;
            if (!((settings_.layers >> (c->Object().layer & 31)) & 1u)) continue;
            if (c->Object().GetComponentInParent<NavObstacle>()) continue;
            const WorldShape shape = c->GetWorldShape();
            shape_geometry::AppendTriangles(shape, vertices, g.triangles);
            if (shape.kind != ShapeKind::Mesh) g.solids.push_back(shape);
        }
    }
    if (g.triangles.empty()) return false;
    g.min = g.max = vertices.front();
    for (const Vec3& v : vertices) {
        g.min = glm::min(g.min, v);
        g.max = glm::max(g.max, v);
        g.vertices.insert(g.vertices.end(), {v.x, v.y, v.z});
    }
    g.max.y += settings_.agentHeight;  // room to stand on the highest surface

    const NavSettings& s = settings_;
    const float tileWorld = s.tileSize * s.cellSize;
    const int tilesX = std::max(1, static_cast<int>(std::ceil((g.max.x - g.min.x) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((g.max.z - g.min.z) / tileWorld)));
    const int maxTiles = static_cast<int>(dtNextPow2(static_cast<unsigned>(tilesX * tilesZ * kLayersPerTile)));
    const int tileBits = std::min(static_cast<int>(dtIlog2(static_cast<unsigned>(maxTiles))), 14);
    const int polyBits = 22 - tileBits;

    dtTileCacheParams tcp;
    std::memset(&tcp, 0, sizeof(tcp));
    dtVcopy(tcp.orig, Ptr(g.min));
    tcp.cs = s.cellSize;
    tcp.ch = s.cellHeight;
    tcp.width = s.tileSize;
    tcp.height = s.tileSize;
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentClimb;
    tcp.maxSimplificationError = 1.3f;
    tcp.maxTiles = tilesX * tilesZ * kLayersPerTile;
    tcp.maxObstacles = std::max(s.maxObstacles, 1);
    tileCache_.reset(dtAllocTileCache());
    if (!tileCache_ || dtStatusFailed(tileCache_->init(&tcp, &alloc_, &compressor_, &flagPolys_))) {
        Log::Error("NavMesh: could not set up the tile cache");
        Clear();
        return false;
    }
    dtNavMeshParams np;
    std::memset(&np, 0, sizeof(np));
    dtVcopy(np.orig, Ptr(g.min));
    np.tileWidth = tileWorld;
    np.tileHeight = tileWorld;
    np.maxTiles = 1 << tileBits;
    np.maxPolys = 1 << polyBits;
    navMesh_.reset(dtAllocNavMesh());
    query_.reset(dtAllocNavMeshQuery());
    if (!navMesh_ || dtStatusFailed(navMesh_->init(&np)) || !query_ ||
        dtStatusFailed(query_->init(navMesh_.get(), 2048)) ||
        !BuildTiles(g, s, tilesX, tilesZ, *tileCache_, compressor_, *navMesh_)) {
        Log::Error("NavMesh: the build failed");
        Clear();
        return false;
    }
    crowd_.reset(dtAllocCrowd());
    float maxRadius = std::max(s.agentRadius * 2, 1.0f);
    for (const NavAgent* a : agents_) maxRadius = std::max(maxRadius, a->radius);
    if (!crowd_ || !crowd_->init(std::max(s.maxAgents, 1), maxRadius, navMesh_.get())) {
        Log::Error("NavMesh: could not set up the crowd");
        Clear();
        return false;
    }
    crowd_->getEditableFilter(0)->setIncludeFlags(kWalkable);
    // Agents and obstacles find their place on the new mesh at the next update.
    return true;
}

void NavSystem::FrameStart() {
    if (dirty_) Build();
}

void NavSystem::Flush() {
    if (!tileCache_) return;
    bool upToDate = false;
    for (int i = 0; i < 64 && !upToDate; ++i) {
        if (dtStatusFailed(tileCache_->update(0, navMesh_.get(), &upToDate))) break;
    }
}

void NavSystem::Refresh() {
    if (dirty_) Build();
    if (!navMesh_) return;
    // Heights are read from the physics colliders, which must see this frame's moves.
    if (PhysicsWorld* physics = PhysicsWorld::Find()) physics->SyncForQuery();
    for (NavObstacle* o : obstacles_) SyncObstacle(*o);
    Flush();
}

// ---- Queries ----

bool NavSystem::Nearest(const Vec3& point, const Vec3& halfExtents, dtPolyRef& ref, Vec3& nearest) const {
    ref = 0;
    if (!query_) return false;
    float out[3];
    if (dtStatusFailed(query_->findNearestPoly(Ptr(point), Ptr(halfExtents), &filter_, &ref, out)) || !ref) {
        return false;
    }
    nearest = ToVec(out);
    return true;
}

float NavSystem::GroundHeight(PhysicsWorld* physics, const Vec3& meshPoint) const {
    if (!physics) return meshPoint.y;
    const float reach = settings_.cellHeight * 3;
    const auto ground = physics->StaticGroundHeight(meshPoint + Vec3(0, reach, 0), reach * 2, settings_.layers);
    return ground ? *ground : meshPoint.y;
}

std::optional<NavHit> NavSystem::Sample(const Vec3& point, float maxDistance) {
    Refresh();
    if (!(maxDistance >= 0)) return std::nullopt;
    dtPolyRef ref;
    Vec3 nearest;
    // The mesh lies up to a cell above the surface, so the search reaches that much further.
    const float slack = settings_.cellHeight;
    if (!Nearest(point, Vec3(maxDistance, maxDistance + slack, maxDistance), ref, nearest)) return std::nullopt;
    nearest.y = GroundHeight(PhysicsWorld::Find(), nearest);
    const float distance = glm::length(nearest - point);
    if (distance > maxDistance + 1e-4f) return std::nullopt;
    return NavHit{nearest, distance};
}

NavPath NavSystem::CalculatePath(const Vec3& from, const Vec3& to) {
    Refresh();
    NavPath path;
    const Vec3 extents(2, settings_.agentHeight, 2);
    dtPolyRef startRef, endRef;
    Vec3 start, end;
    if (!Nearest(from, extents, startRef, start) || !Nearest(to, extents, endRef, end)) return path;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    query_->findPath(startRef, endRef, Ptr(start), Ptr(end), &filter_, polys, &count, kMaxPathPolys);
    if (count == 0) return path;
    const bool complete = polys[count - 1] == endRef;
    if (!complete) {
        float closest[3];
        query_->closestPointOnPoly(polys[count - 1], Ptr(end), closest, nullptr);
        end = ToVec(closest);
    }
    float straight[kMaxPathPolys * 3];
    int corners = 0;
    query_->findStraightPath(Ptr(start), Ptr(end), polys, count, straight, nullptr, nullptr, &corners, kMaxPathPolys);
    PhysicsWorld* physics = PhysicsWorld::Find();
    for (int i = 0; i < corners; ++i) {
        Vec3 c = ToVec(&straight[i * 3]);
        c.y = GroundHeight(physics, c);
        path.corners.push_back(c);
    }
    path.status = complete ? NavPathStatus::Complete : NavPathStatus::Partial;
    return path;
}

// ---- Agents ----

dtCrowdAgentParams NavSystem::ParamsOf(const NavAgent& a) const {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = std::max(a.radius, 0.01f);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = a.stopped_ ? 0.0f : std::max(a.speed, 0.0f);
    // Without a query range it sees no other agent: it neither steers round nor is pushed by them.
    p.collisionQueryRange = a.passThroughSeconds_ > 0 ? 0.0f : p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    // No separation: its push away from every agent in range can cancel a walk just short of the
    // goal for good. Avoidance steers round the others and the crowd keeps bodies from overlapping.
    p.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

void NavSystem::AddAgent(NavAgent& a) {
    if (std::find(agents_.begin(), agents_.end(), &a) == agents_.end()) agents_.push_back(&a);
}

void NavSystem::RemoveAgent(NavAgent& a) {
    Unbind(a);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &a), agents_.end());
}

bool NavSystem::Bind(NavAgent& a) {
    if (a.crowdIndex_ >= 0) return true;
    if (!crowd_) return false;
    dtPolyRef ref;
    Vec3 nearest;
    const Vec3 position = a.GetTransform().Position();
    if (!Nearest(position, Vec3(2, std::max(a.height, settings_.agentHeight), 2), ref, nearest)) return false;
    const dtCrowdAgentParams p = ParamsOf(a);
    a.crowdIndex_ = crowd_->addAgent(Ptr(nearest), &p);
    if (a.crowdIndex_ < 0) {
        Log::Warning("NavAgent '" + a.Object().name + "': the crowd is full");
        return false;
    }
    a.appliedParams_[0] = p.radius;
    a.appliedParams_[1] = p.height;
    a.appliedParams_[2] = p.maxAcceleration;
    a.appliedParams_[3] = p.maxSpeed;
    a.appliedParams_[4] = p.collisionQueryRange;
    a.lastPosition_ = position;
    // It stays where it was placed (even just off the mesh) until it is sent somewhere.
    a.following_ = false;
    if (a.destination_ && !a.arrived_) {
        dtPolyRef target;
        Vec3 point;
        if (Nearest(*a.destination_, Vec3(2, settings_.agentHeight, 2), target, point)) {
            crowd_->requestMoveTarget(a.crowdIndex_, target, Ptr(point));
            a.following_ = true;
        }
    }
    return true;
}

void NavSystem::Unbind(NavAgent& a) {
    if (a.crowdIndex_ >= 0 && crowd_) crowd_->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
    a.givingWay_ = false;
}

const dtCrowdAgent* NavSystem::CrowdAgent(const NavAgent& a) const {
    if (a.crowdIndex_ < 0 || !crowd_) return nullptr;
    const dtCrowdAgent* ag = crowd_->getAgent(a.crowdIndex_);
    return ag && ag->active ? ag : nullptr;
}

bool NavSystem::SetDestination(NavAgent& a, const Vec3& target) {
    Refresh();
    if (!Bind(a)) return false;
    dtPolyRef ref;
    Vec3 point;
    if (!Nearest(target, Vec3(2, settings_.agentHeight, 2), ref, point)) return false;
    if (!crowd_->requestMoveTarget(a.crowdIndex_, ref, Ptr(point))) return false;
    a.destination_ = point;
    a.arrived_ = false;
    a.following_ = true;
    a.givingWay_ = false;
    return true;
}

bool NavSystem::Teleport(NavAgent& a, const Vec3& position) {
    Refresh();
    dtPolyRef ref;
    Vec3 nearest;
    if (!Nearest(position, Vec3(2, std::max(a.height, settings_.agentHeight), 2), ref, nearest)) return false;
    Unbind(a);
    a.destination_.reset();
    a.arrived_ = false;
    a.GetTransform().SetPosition(position);
    return Bind(a);
}

void NavSystem::ResetPath(NavAgent& a) {
    if (a.crowdIndex_ >= 0) crowd_->resetMoveTarget(a.crowdIndex_);
    a.destination_.reset();
    a.arrived_ = false;
    a.givingWay_ = false;
}

float NavSystem::RemainingDistance(const NavAgent& a) const {
    const dtCrowdAgent* ag = CrowdAgent(a);
    if (!ag || !a.destination_ || a.arrived_) return 0;
    // The corridor leads to the spot aside, not to the destination.
    if (Pending(*ag) || a.givingWay_) return NavAgent::kUnknownDistance;
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
        return ag->targetState == DT_CROWDAGENT_TARGET_NONE ? 0 : NavAgent::kUnknownDistance;
    }
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    // Reading corners does not change the corridor, though Detour's signature says it may.
    dtPathCorridor& corridor = crowd_->getEditableAgent(a.crowdIndex_)->corridor;
    const int n = corridor.findCorners(corners, flags, refs, kMaxCorners, query_.get(), &filter_);
    if (n == 0) return 0;
    if (n == kMaxCorners && !(flags[n - 1] & DT_STRAIGHTPATH_END)) return NavAgent::kUnknownDistance;
    float total = 0;
    Vec3 from = ToVec(ag->npos);
    for (int i = 0; i < n; ++i) {
        const Vec3 c = ToVec(&corners[i * 3]);
        total += glm::length(Vec3(c.x - from.x, 0, c.z - from.z));
        from = c;
    }
    return total;
}

void NavSystem::SyncAgent(NavAgent& a) {
    if (!Bind(a)) return;
    const Vec3 position = WorldPosition(a.GetTransform());
    if (a.updatePosition && glm::length(position - a.lastPosition_) > 1e-4f) {
        // Something else placed the object: the agent goes there rather than pulling it back.
        const std::optional<Vec3> destination = a.arrived_ ? std::nullopt : a.destination_;
        Unbind(a);
        if (!Bind(a)) return;
        if (destination) SetDestination(a, *destination);
    }
    const dtCrowdAgentParams p = ParamsOf(a);
    const float now[5] = {p.radius, p.height, p.maxAcceleration, p.maxSpeed, p.collisionQueryRange};
    if (!std::equal(now, now + 5, a.appliedParams_)) {
        crowd_->updateAgentParameters(a.crowdIndex_, &p);
        std::copy(now, now + 5, a.appliedParams_);
    }
}

void NavSystem::FollowAgent(NavAgent& a, float dt, PhysicsWorld* physics) {
    const dtCrowdAgent* ag = CrowdAgent(a);
    if (!ag) return;
    // The path is never shorter than the straight line to its end, so only an agent within reach
    // of its path's end has its corners read (a string-pulling query each time).
    const float reach = std::max(a.stoppingDistance, kArrived);
    const float* end = ag->corridor.getTarget();
    const float dx = end[0] - ag->npos[0], dz = end[2] - ag->npos[2];
    const bool near = dx * dx + dz * dz <= (reach + 1e-3f) * (reach + 1e-3f);
    if (a.destination_ && !a.arrived_ && !a.givingWay_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // A destination an obstacle stands on is reached beside the obstacle.
        const NavObstacle* against = Touching(*ag, false);
        const bool covered =
            against && glm::length(Flat(*a.destination_) - Flat(crowd_->getAgent(against->crowdIndex_)->npos)) <
                           ag->params.radius + crowd_->getAgent(against->crowdIndex_)->params.radius;
        if (covered || (near && RemainingDistance(a) <= reach)) {
            crowd_->resetMoveTarget(a.crowdIndex_);
            a.arrived_ = true;
        }
    }
    TrackProgress(a, *ag, dt);
    if (!a.updatePosition || !a.following_) return;
    Transform& t = a.GetTransform();
    Vec3 p = ToVec(ag->npos);
    p.y = GroundHeight(physics, p) + a.baseOffset;
    t.SetPosition(p);
    a.lastPosition_ = WorldPosition(t);
    const Vec2 velocity(ag->vel[0], ag->vel[2]);
    const float flatSpeed = glm::length(velocity);
    if (a.updateRotation && flatSpeed > 0.1f && dt > 0) TurnAgent(a, t, velocity / flatSpeed, dt);
}

void NavSystem::TurnAgent(NavAgent& a, Transform& t, const Vec2& wanted, float dt) {
    // Turns as far towards `wanted` as the agent's angular speed allows in the frame, worked out
    // on the directions themselves: the cosine of the turn against that of the frame's limit.
    const Quat rotation = t.Rotation();
    const Vec2 facing = rotation == a.facing_ ? a.facingDirection_ : FacingOf(rotation);
    Vec2 next = wanted;
    const float maxTurn = std::max(glm::radians(a.angularSpeed) * dt, 0.0f);
    if (maxTurn < glm::pi<float>()) {
        if (maxTurn != a.turnLimit_) {
            a.turnLimit_ = maxTurn;
            a.turnLimitCos_ = std::cos(maxTurn);
            a.turnLimitSin_ = std::sin(maxTurn);
        }
        if (glm::dot(facing, wanted) < a.turnLimitCos_) {
            // Positive turns go from forward (+z) towards +x.
            const bool positive = wanted.x * facing.y - wanted.y * facing.x >= 0;
            const float c = a.turnLimitCos_, s = positive ? a.turnLimitSin_ : -a.turnLimitSin_;
            next = glm::normalize(Vec2(facing.x * c + facing.y * s, facing.y * c - facing.x * s));
        }
    }
    a.facing_ = YawFacing(next);
    a.facingDirection_ = next;
    t.SetRotation(a.facing_);
}

void NavSystem::TrackProgress(NavAgent& a, const dtCrowdAgent& ag, float dt) {
    a.passThroughSeconds_ = std::max(0.0f, a.passThroughSeconds_ - dt);
    const float speed = ag.params.maxSpeed;
    const bool walking =
        a.destination_ && !a.arrived_ && !a.givingWay_ && ag.targetState == DT_CROWDAGENT_TARGET_VALID && speed > 0;
    const float wanted = std::sqrt(ag.dvel[0] * ag.dvel[0] + ag.dvel[2] * ag.dvel[2]);
    const float moving = std::sqrt(ag.vel[0] * ag.vel[0] + ag.vel[2] * ag.vel[2]);
    if (!walking || wanted < 0.5f * speed || moving >= 0.2f * speed) {
        a.stuckSeconds_ = 0;
        return;
    }
    a.stuckSeconds_ += dt;
    if (a.stuckSeconds_ < kStuckSeconds) return;
    a.stuckSeconds_ = 0;
    // Held by an obstacle agents give way to, it waits for that to move: it never walks through one.
    if (Touching(ag, true)) return;
    a.passThroughSeconds_ = kPassThroughSeconds;
}

void NavSystem::AfterUpdate() {
    if (agents_.empty() && obstacles_.empty()) return;
    Refresh();
    if (!crowd_) return;
    const std::vector<NavAgent*> agents = agents_;
    for (NavAgent* a : agents) SyncAgent(*a);
    // Looked up once: every walking agent asks it for the ground under it.
    PhysicsWorld* physics = PhysicsWorld::Find();
    const float dt = Time::DeltaTime();
    TrackObstacles(dt);
    for (NavAgent* a : agents) {
        if (a->crowdIndex_ >= 0) GiveWay(*a, dt);
    }
    if (dt > 0) crowd_->update(dt, nullptr);
    PinObstacles();
    for (NavAgent* a : agents) {
        if (a->passThroughSeconds_ > 0 && a->crowdIndex_ >= 0) KeepClearOfObstacles(*a);
    }
    for (NavAgent* a : agents) FollowAgent(*a, dt, physics);
}

// ---- Obstacles ----

void NavSystem::AddObstacle(NavObstacle& o) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &o) == obstacles_.end()) obstacles_.push_back(&o);
}

void NavSystem::RemoveObstacle(NavObstacle& o) {
    Uncarve(o);
    DropFromCrowd(o);
    o.placed_ = false;
    obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), &o), obstacles_.end());
}

void NavSystem::Uncarve(NavObstacle& o) {
    if (o.carvedRef_ && tileCache_) tileCache_->removeObstacle(o.carvedRef_);
    o.carvedRef_ = 0;
}

void NavSystem::DropFromCrowd(NavObstacle& o) {
    if (o.crowdIndex_ >= 0 && crowd_) crowd_->removeAgent(o.crowdIndex_);
    o.crowdIndex_ = -1;
}

void NavSystem::SyncObstacle(NavObstacle& o) {
    const Transform& t = o.GetTransform();
    const Vec3 scale = glm::abs(t.LossyScale());
    const Vec3 center = t.TransformPoint(o.center);
    const float yaw = YawOf(t.Rotation());
    Vec3 extents = o.shape == NavObstacleShape::Box
                       ? glm::abs(o.size) * 0.5f * scale
                       : Vec3(o.radius * std::max(scale.x, scale.z), o.height * 0.5f * scale.y,
                              o.radius * std::max(scale.x, scale.z));
    const bool resized = glm::length(extents - o.placedExtents_) > 1e-3f;
    if (o.carving) {
        const bool moved = !o.placed_ || resized || glm::length(center - o.placedPosition_) > o.moveThreshold ||
                           std::abs(std::remainder(yaw - o.placedYaw_, 2 * glm::pi<float>())) > 0.05f;
        if (!moved && o.placedCarving_ && o.carvedRef_ != 0) return;
    } else if (o.placed_ && !resized && !o.placedCarving_ && o.crowdIndex_ >= 0) {
        // Its place and speed are read every frame (TrackObstacles).
        return;
    }

    Uncarve(o);
    DropFromCrowd(o);
    o.placed_ = true;
    o.placedPosition_ = center;
    o.placedYaw_ = yaw;
    o.placedExtents_ = extents;
    o.placedCarving_ = o.carving;
    if (o.carving) {
        dtStatus status;
        if (o.shape == NavObstacleShape::Box) {
            status = tileCache_->addBoxObstacle(Ptr(center), Ptr(extents), yaw, &o.carvedRef_);
        } else {
            const Vec3 base = center - Vec3(0, extents.y, 0);
            status = tileCache_->addObstacle(Ptr(base), extents.x, extents.y * 2, &o.carvedRef_);
        }
        // A full request queue is tried again on the next update.
        if (dtStatusFailed(status)) {
            o.carvedRef_ = 0;
            o.placed_ = false;
        }
        return;
    }
    if (!crowd_) return;
    dtPolyRef ref;
    Vec3 nearest;
    // Off the floor (on a shelf, in the air) it is in no one's way; it is looked for again later.
    if (!Floor(center, extents, ref, nearest)) return;
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    // Round whatever way a box is turned.
    p.radius = o.shape == NavObstacleShape::Box ? std::hypot(extents.x, extents.z) : extents.x;
    p.height = extents.y * 2;
    p.collisionQueryRange = p.radius * 2;
    p.pathOptimizationRange = p.radius;
    o.placedPosition_ = nearest;
    o.lastCenter_ = center;
    o.velocity_ = Vec3(0);
    o.crowdIndex_ = crowd_->addAgent(Ptr(nearest), &p);
}

bool NavSystem::Floor(const Vec3& center, const Vec3& extents, dtPolyRef& ref, Vec3& nearest) const {
    // The mesh keeps its margin from walls and lies up to a cell above the surface.
    return Nearest(center,
                   Vec3(extents.x + settings_.agentRadius + 0.1f, extents.y + settings_.cellHeight * 3,
                        extents.z + settings_.agentRadius + 0.1f),
                   ref, nearest);
}

void NavSystem::TrackObstacles(float dt) {
    for (NavObstacle* o : obstacles_) {
        if (o->carving || o->crowdIndex_ < 0) continue;
        const Vec3 center = o->GetTransform().TransformPoint(o->center);
        Vec3 step = center - o->lastCenter_;
        step.y = 0;
        o->velocity_ = dt > 0 && glm::length(step) <= kObstacleJump ? step / dt : Vec3(0);
        o->lastCenter_ = center;
        const Vec3 forward = o->GetTransform().Forward();
        const Vec2 facing(forward.x, forward.z);
        o->heading_ = glm::length(facing) > 1e-3f ? glm::normalize(facing) : Vec2(0);
        dtPolyRef ref;
        Vec3 nearest;
        if (!Floor(center, o->placedExtents_, ref, nearest)) {
            DropFromCrowd(*o);
            continue;
        }
        o->placedPosition_ = nearest;
        crowd_->getEditableAgent(o->crowdIndex_)->corridor.reset(ref, Ptr(nearest));
    }
    PinObstacles();
}

void NavSystem::PinObstacles() {
    // The crowd sees where each stands and how it moves; it never moves them itself.
    for (NavObstacle* o : obstacles_) {
        if (o->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = crowd_->getEditableAgent(o->crowdIndex_);
        dtVcopy(ag->npos, Ptr(o->placedPosition_));
        dtVcopy(ag->vel, Ptr(o->velocity_));
        dtVcopy(ag->nvel, Ptr(o->velocity_));
        dtVcopy(ag->dvel, Ptr(o->velocity_));
    }
}

bool NavSystem::WayOf(const NavObstacle& o, bool standingToo, Way& way) const {
    if (!o.agentsGiveWay || o.carving || o.crowdIndex_ < 0) return false;
    way.at = Flat(o.lastCenter_);
    way.bodyRadius = crowd_->getAgent(o.crowdIndex_)->params.radius;
    const Vec2 velocity = Flat(o.velocity_);
    const float speed = glm::length(velocity);
    if (speed >= kComingSpeed) {
        way.direction = velocity / speed;
        way.speed = std::min(speed, kFastest);
        way.reach = way.speed * kGiveWaySeconds;
        return true;
    }
    if (!standingToo || o.heading_ == Vec2(0)) return false;
    way.direction = o.heading_;
    way.speed = 0;
    way.reach = kStandingReach;
    return true;
}

bool NavSystem::Way::Holds(const Vec2& spot, float radius) const {
    const float clear = radius + bodyRadius + kGiveWayMargin;
    const Offset off = OffsetFrom(at, direction, spot);
    return off.along > 0 && off.along < reach + clear && std::abs(off.lateral) < clear;
}

const NavObstacle* NavSystem::ComingAt(const Vec2& spot, float radius, bool standingToo, Way& way) const {
    for (const NavObstacle* o : obstacles_) {
        if (WayOf(*o, standingToo, way) && way.Holds(spot, radius)) return o;
    }
    return nullptr;
}

float NavSystem::Width(dtPolyRef ref, const Vec3& point, float enough) const {
    // The shortest of the spans through the point along four directions, each side cast no
    // further than makes the span wide enough.
    float narrowest = std::numeric_limits<float>::infinity();
    for (int k = 0; k < 4; ++k) {
        const float angle = glm::pi<float>() * 0.25f * static_cast<float>(k);
        const Vec3 direction(std::cos(angle), 0, std::sin(angle));
        float span = 0;
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 end = point + direction * (side * enough);
            float t = 0;
            float normal[3];
            dtPolyRef visited[32];
            int count = 0;
            if (dtStatusFailed(query_->raycast(ref, Ptr(point), Ptr(end), &filter_, &t, normal, visited, &count, 32))) {
                return 0;
            }
            span += std::min(t, 1.0f) * enough;
        }
        narrowest = std::min(narrowest, span);
    }
    return narrowest;
}

float NavSystem::Width(const Vec3& point) {
    Refresh();
    dtPolyRef ref;
    Vec3 nearest;
    if (!Nearest(point, Vec3(0.5f, settings_.agentHeight, 0.5f), ref, nearest)) return 0;
    return Width(ref, nearest, kWidthReach);
}

const NavObstacle* NavSystem::Touching(const dtCrowdAgent& ag, bool givenWayOnly) const {
    for (const NavObstacle* o : obstacles_) {
        if (o->crowdIndex_ < 0 || (givenWayOnly && !o->agentsGiveWay)) continue;
        const dtCrowdAgent* oa = crowd_->getAgent(o->crowdIndex_);
        if (glm::length(Flat(ag.npos) - Flat(oa->npos)) <= ag.params.radius + oa->params.radius + kTouching) return o;
    }
    return nullptr;
}

void NavSystem::GiveWay(NavAgent& a, float dt) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(a.crowdIndex_);
    if (!ag || !ag->active) return;
    const Vec2 at = Flat(ag->npos);
    const float radius = ag->params.radius;
    const bool walking = a.destination_ && !a.arrived_;
    a.asideSearchWait_ = std::max(0.0f, a.asideSearchWait_ - dt);
    Way way;
    if (a.givingWay_) {
        a.givingWaySeconds_ += dt;
        if (a.givingWaySeconds_ >= kGiveWayMaxSeconds) {
            EndGivingWay(a);
            return;
        }
        // The obstacle turned towards the spot it was going to (well into its way, not just to
        // its edge, which a turning body sweeps over): another spot, when there is one.
        if (ComingAt(Flat(a.asidePoint_), radius - kGiveWayMargin, !walking, way)) {
            if (a.asideSearchWait_ <= 0 && !StepAside(a, *ag, way)) a.asideSearchWait_ = kAsideRetrySeconds;
            return;
        }
        if (glm::length(at - Flat(a.asidePoint_)) > kAsideReached) return;
        // There, it waits while the obstacle still moves near.
        for (const NavObstacle* o : obstacles_) {
            if (WayOf(*o, false, way) && glm::length(way.at - at) < kGiveWayWaitRange) return;
        }
        EndGivingWay(a);
        return;
    }
    // Only an agent that walks its object gives way: one placed by something else stays put. One
    // standing steps out of where a standing obstacle faces too; one walking only from where a
    // moving one goes, or it could never cross in front of it.
    if (a.asideSearchWait_ > 0 || !a.following_ || !a.updatePosition || a.stopped_) return;
    if (!ComingAt(at, radius, !walking, way)) return;
    if (StepAside(a, *ag, way)) {
        a.givingWaySeconds_ = 0;
        return;
    }
    a.asideSearchWait_ = kAsideRetrySeconds;
    // With nowhere to step to, one walking stops where it is rather than walk on into it.
    if (walking) {
        dtPolyRef ref;
        Vec3 here;
        if (!Nearest(ToVec(ag->npos), Vec3(0.3f, settings_.agentHeight, 0.3f), ref, here)) return;
        if (!crowd_->requestMoveTarget(a.crowdIndex_, ref, Ptr(here))) return;
        a.givingWay_ = true;
        a.asidePoint_ = here;
        a.givingWaySeconds_ = 0;
    }
}

bool NavSystem::StepAside(NavAgent& a, const dtCrowdAgent& ag, const Way& way) {
    const Vec2 from = Flat(ag.npos);
    const float bodies = ag.params.radius + way.bodyRadius;
    const float clear = bodies + kGiveWayMargin;
    const bool left = OffsetFrom(way.at, way.direction, from).lateral >= 0;

    struct Candidate {
        float cost, straight;
        dtPolyRef ref;
        Vec3 point;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(std::size(kAsideRings) * kAsideDirections);
    const Vec3 reach(0.3f, settings_.agentHeight, 0.3f);
    for (const float ring : kAsideRings) {
        for (int k = 0; k < kAsideDirections; ++k) {
            const float angle = 2 * glm::pi<float>() * static_cast<float>(k) / kAsideDirections;
            const Vec3 spot = ToVec(ag.npos) + Vec3(std::cos(angle), 0, std::sin(angle)) * ring;
            Candidate c;
            if (!Nearest(spot, reach, c.ref, c.point)) continue;
            const Offset off = OffsetFrom(way.at, way.direction, Flat(c.point));
            const float side = std::abs(off.lateral);
            if (side < clear) continue;
            // Where another obstacle stands it cannot go.
            const bool taken = std::any_of(obstacles_.begin(), obstacles_.end(), [&](const NavObstacle* o) {
                if (o->crowdIndex_ < 0) return false;
                const dtCrowdAgent* oa = crowd_->getAgent(o->crowdIndex_);
                return glm::length(Flat(c.point) - Flat(oa->npos)) < ag.params.radius + oa->params.radius;
            });
            if (taken) continue;
            c.straight = glm::length(Flat(c.point) - from);
            c.cost = c.straight + ((off.lateral >= 0) == left ? 0.0f : kCrossingCost) +
                     kAheadCost * std::max(off.along, 0.0f) + kTightCost * std::max(clear + kRoomyMargin - side, 0.0f);
            candidates.push_back(c);
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& x, const Candidate& y) { return x.cost < y.cost; });

    // The nearest spot with a near-straight path that keeps clear of the obstacle; else the one
    // with the shortest such path. Spots in or at a doorway or a passage, where it would be in the
    // way of the next one, only when there is nothing else.
    const dtPolyRef start = ag.corridor.getFirstPoly();
    // Walked at the agent's speed, the path keeps clear of the obstacle where it will be by then
    // (never nearer than the agent already is, when that is nearer than touching).
    const float keep = std::min(bodies, glm::length(from - way.at)) - 0.05f;
    const float pace = std::max(ag.params.maxSpeed, 0.1f);
    auto pick = [&](bool passagesToo) -> const Candidate* {
        const Candidate* best = nullptr;
        float bestLength = std::numeric_limits<float>::infinity();
        dtPolyRef polys[kMaxPathPolys];
        float straight[kMaxCorners * 3];
        int paths = 0;
        for (const Candidate& c : candidates) {
            if (!passagesToo && Width(c.ref, c.point, kNarrowWidth) < kNarrowWidth) continue;
            if (++paths > kAsidePaths) break;
            int count = 0;
            query_->findPath(start, c.ref, ag.npos, Ptr(c.point), &filter_, polys, &count, kMaxPathPolys);
            if (count == 0 || polys[count - 1] != c.ref) continue;
            int corners = 0;
            query_->findStraightPath(ag.npos, Ptr(c.point), polys, count, straight, nullptr, nullptr, &corners,
                                     kMaxCorners);
            float length = 0;
            bool clearOfIt = true;
            Vec2 prev = from;
            for (int j = 0; j < corners && clearOfIt; ++j) {
                const Vec2 next = Flat(&straight[j * 3]);
                const float leg = glm::length(next - prev);
                const int steps = std::max(1, static_cast<int>(std::ceil(leg / kPathCheckStep)));
                for (int k = 1; k <= steps && clearOfIt; ++k) {
                    const float f = static_cast<float>(k) / static_cast<float>(steps);
                    const Vec2 there = way.at + way.direction * (way.speed * (length + leg * f) / pace);
                    clearOfIt = glm::length(prev + (next - prev) * f - there) >= keep;
                }
                length += leg;
                prev = next;
            }
            if (!clearOfIt) continue;
            if (length <= c.straight * 1.3f + 0.3f) return &c;
            if (length < bestLength) {
                bestLength = length;
                best = &c;
            }
        }
        return best;
    };
    const Candidate* best = pick(false);
    if (!best) best = pick(true);
    if (!best || !crowd_->requestMoveTarget(a.crowdIndex_, best->ref, Ptr(best->point))) return false;
    a.givingWay_ = true;
    a.asidePoint_ = best->point;
    a.stuckSeconds_ = 0;
    return true;
}

void NavSystem::EndGivingWay(NavAgent& a) {
    a.givingWay_ = false;
    if (a.crowdIndex_ < 0) return;
    dtPolyRef ref;
    Vec3 point;
    if (a.destination_ && !a.arrived_ && Nearest(*a.destination_, Vec3(2, settings_.agentHeight, 2), ref, point)) {
        crowd_->requestMoveTarget(a.crowdIndex_, ref, Ptr(point));
    } else {
        crowd_->resetMoveTarget(a.crowdIndex_);
    }
}

void NavSystem::KeepClearOfObstacles(NavAgent& a) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(a.crowdIndex_);
    if (!ag || !ag->active) return;
    for (const NavObstacle* o : obstacles_) {
        if (o->crowdIndex_ < 0) continue;
        const dtCrowdAgent* oa = crowd_->getAgent(o->crowdIndex_);
        const Vec2 apart = Flat(ag->npos) - Flat(oa->npos);
        const float distance = glm::length(apart);
        const float bodies = ag->params.radius + oa->params.radius;
        if (distance >= bodies || distance < 1e-4f) continue;
        const Vec2 out = Flat(oa->npos) + apart / distance * bodies;
        const Vec3 target(out.x, ag->npos[1], out.y);
        ag->corridor.movePosition(Ptr(target), query_.get(), &filter_);
        dtVcopy(ag->npos, ag->corridor.getPos());
    }
}

}  // namespace engine
