#pragma once
#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(NavObstacleShape, uint8_t, Box, Capsule)

// Something agents walk round. Carving cuts its shape out of the navigation mesh, so paths go
// round it (or fail); without carving, agents only steer round it locally, seeing every frame
// where it stands on the floor and how fast it goes (off the floor, on a shelf or in the air, it is
// in no one's way). A walk that ends where one stands ends beside it. Colliders on its object and
// below are left out of the mesh build, since the obstacle stands for them.
class NavObstacle : public Component {
public:
    ~NavObstacle() override;
    NavObstacleShape shape = NavObstacleShape::Box;
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};   // box
    float radius = 0.5f;  // capsule
    float height = 2;     // capsule
    bool carving = false;
    // A carved obstacle is cut again once it has moved this far.
    float moveThreshold = 0.1f;
    // Agents give way to it (an obstacle that does not carve, such as the player's body): one in
    // the way it moves steps aside, out of doorways and passages where it can, and waits there
    // until it has passed; one standing also keeps out of the way it faces from close by. No agent
    // walks through it, not even one that has stopped minding the other agents to get unstuck.
    bool agentsGiveWay = false;

    // How fast it moved over the ground in the last frame (an obstacle that does not carve).
    Vec3 Velocity() const { return velocity_; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<NavObstacle>& f);

private:
    friend class NavSystem;
    unsigned carvedRef_ = 0;
    int crowdIndex_ = -1;
    bool placed_ = false;
    bool placedCarving_ = false;
    Vec3 placedPosition_{0, 0, 0};
    float placedYaw_ = 0;
    Vec3 placedExtents_{0, 0, 0};
    // Where its centre was at the last frame's end, and its speed over the ground since then.
    Vec3 lastCenter_{0, 0, 0};
    Vec3 velocity_{0, 0, 0};
    // The way it faces over the ground, (0, 0) when it faces straight up or down.
    Vec2 heading_{0, 0};
};

}  // namespace engine
