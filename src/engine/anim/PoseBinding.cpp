/*
 * Flattens an object tree into parallel arrays of joints, parents, names and rest transforms, all
 * sharing one index that poses and masks use too. Bind must come first; sampling and blending then
 * work on plain pose arrays, and the scene changes only in Apply. Objects added or renamed after
 * Bind are not noticed until it is called again.
 */
#include "engine/anim/PoseBinding.h"

#include "engine/anim/AnimationClip.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Walks depth first, adding a joint before its children. A root with children A and B, where A has
// a child C, gives the order root, A, C, B with parents -1, 0, 1, 0.
void Collect(SceneObject& obj, int parent, std::vector<Ref<SceneObject>>& joints, std::vector<int>& parents) {
    const int index = static_cast<int>(joints.size());
    joints.emplace_back(&obj);
    parents.push_back(parent);
    for (const auto& child : obj.Children()) Collect(*child, index, joints, parents);
}

}  // namespace

void PoseBinding::Bind(SceneObject& root) {
    joints_.clear();
    parents_.clear();
    names_.clear();
    byName_.clear();
    // The cached channel maps hold joint indices, which mean nothing once the joints are collected
    // again.
    channelJoints_.clear();
    Collect(root, -1, joints_, parents_);
    rest_.resize(joints_.size());
    for (size_t i = 0; i < joints_.size(); ++i) {
        const Transform& t = joints_[i]->GetTransform();
        rest_[i] = {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
        names_.push_back(joints_[i]->name);
        // The first of equal names wins, nearest the root.
        byName_.emplace(names_.back(), static_cast<int>(i));
    }
}

int PoseBinding::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

void PoseBinding::Sample(const AnimationClip& clip, float time, Pose& out) {
    if (clip.channels.empty()) return;
    auto it = channelJoints_.find(&clip);
    if (it == channelJoints_.end()) {
        std::vector<int> map;
        // A channel whose target is not in the tree gets -1 and is skipped when sampling. The map
        // is kept by the clip's address, so later changes to its channels are not picked up.
        for (const PoseChannel& c : clip.channels) map.push_back(Find(c.target));
        it = channelJoints_.emplace(&clip, std::move(map)).first;
    }
    const std::vector<int>& map = it->second;
    for (size_t c = 0; c < clip.channels.size(); ++c) {
        const int j = map[c];
        if (j < 0 || j >= static_cast<int>(out.size())) continue;
        const PoseChannel& ch = clip.channels[c];
        const Vec4 v = ch.Sample(time);
        switch (ch.property) {
            case PoseProperty::Translation:
                out[j].position = Vec3(v);
                break;
            case PoseProperty::Rotation:
                // Keys store w last, while the quaternion constructor takes it first.
                out[j].rotation = glm::normalize(Quat(v.w, v.x, v.y, v.z));
                break;
            case PoseProperty::Scale:
                out[j].scale = Vec3(v);
                break;
        }
    }
}

void PoseBinding::Blend(Pose& base, const Pose& over, float weight, const Mask* mask) {
    if (weight <= 0) return;
    const size_t n = std::min(base.size(), over.size());
    for (size_t i = 0; i < n; ++i) {
        float w = weight;
        // Joints beyond the end of the mask count as 0 and keep their base pose.
        if (mask) w *= i < mask->size() ? (*mask)[i] : 0.0f;
        if (w <= 0) continue;
        // Full weight copies the joint and skips the interpolation.
        if (w >= 1) {
            base[i] = over[i];
            continue;
        }
        base[i].position = glm::mix(base[i].position, over[i].position, w);
        base[i].rotation = glm::slerp(base[i].rotation, over[i].rotation, w);
        base[i].scale = glm::mix(base[i].scale, over[i].scale, w);
    }
}

void PoseBinding::MakeMask(const std::vector<std::string>& roots, Mask& out) const {
    out.assign(joints_.size(), 0.0f);
    // Parents come before their children, so one pass spreads a root's 1 down its tree.
    for (size_t i = 0; i < joints_.size(); ++i) {
        bool listed = false;
        // Every joint with a listed name starts a masked subtree, unlike Find, which knows only
        // the first one.
        for (const std::string& r : roots) listed = listed || names_[i] == r;
        if (listed || (parents_[i] >= 0 && out[static_cast<size_t>(parents_[i])] > 0)) out[i] = 1;
    }
}

void PoseBinding::Apply(const Pose& pose) const {
    for (size_t i = 0; i < joints_.size() && i < pose.size(); ++i) {
        SceneObject* obj = joints_[i].Get();
        // The index still advances past a destroyed joint, so the rest stay matched to their pose
        // entries.
        if (!obj) continue;
        Transform& t = obj->GetTransform();
        t.SetLocalPositionAndRotation(pose[i].position, pose[i].rotation);
        t.SetLocalScale(pose[i].scale);
    }
}

}  // namespace engine
