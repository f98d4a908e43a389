#pragma once
#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(NavObstacleShape, uint8_t, Box, Capsule)

// Something agents walk round. Carving cuts its shape out of the navigation mesh, so paths go
// round it (or fail); without carving, agents only steer round it locally. Colliders on its object
// and below are left out of the mesh build, since the obstacle stands for them.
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
};

}  // namespace engine
