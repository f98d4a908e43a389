#pragma once
#include <limits>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class NavSystem;

// Walks its object over the navigation mesh to a destination, steering round other agents and
// obstacles. While it has no destination it leaves its transform alone; when something else moves
// the transform, the agent jumps there instead of pulling the object back.
class NavAgent : public Component {
public:
    static constexpr float kUnknownDistance = std::numeric_limits<float>::infinity();
    ~NavAgent() override;

    float speed = 3.5f;
    // Degrees per second the object turns to face where it walks.
    float angularSpeed = 120;
    float acceleration = 8;
    // The agent stops once the path's end is this close.
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    // The object's height above the mesh.
    float baseOffset = 0;
    // Whether the agent moves and turns the object's transform.
    bool updatePosition = true;
    bool updateRotation = true;

    // Asks for a path to the mesh point nearest the target; false when the agent is not on a mesh
    // or nothing walkable is near the target. A later call replaces an earlier one.
    bool SetDestination(const Vec3& target);
    // The point the agent is going to (its own position when it has none).
    Vec3 Destination() const;
    // The path is still being worked out.
    bool PathPending() const;
    bool HasPath() const;
    // Along the path to its end: kUnknownDistance while pending or too long to tell, 0 once arrived
    // or without a destination.
    float RemainingDistance() const;
    bool IsStopped() const { return stopped_; }
    // Stops (or resumes) walking, keeping the path.
    void SetStopped(bool stopped) { stopped_ = stopped; }
    Vec3 Velocity() const;
    // Puts the agent and its object at the position, forgetting the path; false when no mesh is near.
    bool Teleport(const Vec3& position);
    void ResetPath();
    bool IsOnNavMesh() const { return crowdIndex_ >= 0; }
    // It is stepping out of the way of an obstacle agents give way to (NavObstacle::agentsGiveWay);
    // a walk it was on goes on once the obstacle has passed. Its remaining distance is unknown
    // meanwhile.
    bool IsGivingWay() const { return givingWay_; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<NavAgent>& f);

private:
    friend class NavSystem;
    int crowdIndex_ = -1;
    bool stopped_ = false;
    // The transform follows the agent once it has been sent somewhere.
    bool following_ = false;
    bool arrived_ = false;
    std::optional<Vec3> destination_;
    Vec3 lastPosition_{0, 0, 0};
    // How long it has wanted to walk without getting anywhere, and how long it still walks
    // through the other agents after that (two meeting head-on in a doorway stop each other).
    float stuckSeconds_ = 0;
    float passThroughSeconds_ = 0;
    // The spot it steps to while giving way, and for how long it has been giving way.
    bool givingWay_ = false;
    Vec3 asidePoint_{0, 0, 0};
    float givingWaySeconds_ = 0;
    // With no spot to step aside to, it looks again after this.
    float asideSearchWait_ = 0;
    float appliedParams_[5] = {-1, -1, -1, -1, -1};
    // The rotation the agent last turned its object to and the way that faces over the ground:
    // the next turn starts from there unless something else has turned the object since.
    Quat facing_{0, 0, 0, 0};
    Vec2 facingDirection_{0, 1};
    // The largest turn of a frame (radians) with its cosine and sine, worked out when it changes.
    float turnLimit_ = -1;
    float turnLimitCos_ = 1;
    float turnLimitSin_ = 0;
};

}  // namespace engine
