#include "engine/nav/NavSystem.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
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
}

float NavSystem::RemainingDistance(const NavAgent& a) const {
    const dtCrowdAgent* ag = CrowdAgent(a);
    if (!ag || !a.destination_ || a.arrived_) return 0;
    if (Pending(*ag)) return NavAgent::kUnknownDistance;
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
    if (a.destination_ && !a.arrived_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID && near &&
        RemainingDistance(a) <= reach) {
        crowd_->resetMoveTarget(a.crowdIndex_);
        a.arrived_ = true;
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
    const bool walking = a.destination_ && !a.arrived_ && ag.targetState == DT_CROWDAGENT_TARGET_VALID && speed > 0;
    const float wanted = std::sqrt(ag.dvel[0] * ag.dvel[0] + ag.dvel[2] * ag.dvel[2]);
    const float moving = std::sqrt(ag.vel[0] * ag.vel[0] + ag.vel[2] * ag.vel[2]);
    if (!walking || wanted < 0.5f * speed || moving >= 0.2f * speed) {
        a.stuckSeconds_ = 0;
        return;
    }
    a.stuckSeconds_ += dt;
    if (a.stuckSeconds_ < kStuckSeconds) return;
    a.stuckSeconds_ = 0;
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
    if (dt > 0) crowd_->update(dt, nullptr);
    // Obstacles that only steer agents stay where they stand.
    for (NavObstacle* o : obstacles_) {
        if (o->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = crowd_->getEditableAgent(o->crowdIndex_);
        dtVcopy(ag->npos, Ptr(o->placedPosition_));
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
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
    const bool moved = !o.placed_ || glm::length(center - o.placedPosition_) > o.moveThreshold ||
                       std::abs(std::remainder(yaw - o.placedYaw_, 2 * glm::pi<float>())) > 0.05f ||
                       glm::length(extents - o.placedExtents_) > 1e-3f;
    if (!moved && o.placedCarving_ == o.carving && (o.carving ? o.carvedRef_ != 0 : o.crowdIndex_ >= 0)) return;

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
    if (!Nearest(center, Vec3(extents.x + 1, extents.y + settings_.agentHeight, extents.z + 1), ref, nearest)) return;
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = std::max(extents.x, extents.z);
    p.height = extents.y * 2;
    p.collisionQueryRange = p.radius * 2;
    p.pathOptimizationRange = p.radius;
    o.placedPosition_ = nearest;
    o.crowdIndex_ = crowd_->addAgent(Ptr(nearest), &p);
}

}  // namespace engine
