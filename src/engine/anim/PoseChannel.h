#pragma once
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

ENGINE_ENUM(PoseProperty, int, Translation, Rotation, Scale)

// Keys of one property of one joint, by the joint's object name. Rotations are quaternions
// stored as (x, y, z, w); translations and scales use xyz.
struct PoseChannel {
    std::string target;
    PoseProperty property = PoseProperty::Rotation;
    // Step holds each key until the next one; otherwise keys are blended linearly (slerp).
    bool step = false;
    std::vector<float> times;
    std::vector<Vec4> values;

    // The value at a time in seconds, clamped to the keys.
    Vec4 Sample(float time) const;
};

}  // namespace engine
