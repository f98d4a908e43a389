#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class AnimationClip;
class SceneObject;
class Transform;

// One joint's local transform.
struct JointPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

// The joints an animated object's clips move: every object under it, by name, with its rest
// pose. Clips are matched to joints once per clip, so sampling and blending allocate nothing
// after the first frame a clip plays.
class PoseBinding {
public:
    using Pose = std::vector<JointPose>;
    using Mask = std::vector<float>;

    // Binds to the object's tree (the object itself included) as it is now.
    void Bind(SceneObject& root);
    bool Bound() const { return !joints_.empty(); }
    size_t Count() const { return joints_.size(); }
    // The joint's index by object name, or -1.
    int Find(std::string_view name) const;
    const Pose& Rest() const { return rest_; }

    // Overwrites the joints the clip animates with its pose at `time` seconds.
    void Sample(const AnimationClip& clip, float time, Pose& out);
    // Moves `base` towards `over` by `weight` (per joint times the mask's entry, when given).
    static void Blend(Pose& base, const Pose& over, float weight, const Mask* mask = nullptr);
    // A mask of 1 for the named joints and everything under them, 0 elsewhere.
    void MakeMask(const std::vector<std::string>& roots, Mask& out) const;
    // Writes the pose to the joints' transforms (joints destroyed since binding are skipped).
    void Apply(const Pose& pose) const;

private:
    std::vector<Ref<SceneObject>> joints_;
    std::vector<int> parents_;
    std::vector<std::string> names_;
    std::unordered_map<std::string, int> byName_;
    Pose rest_;
    std::unordered_map<const AnimationClip*, std::vector<int>> channelJoints_;
};

}  // namespace engine
