/*
 * Bends and swings a chain of two bones so that its tip reaches for a target. Enabling fills
 * missing bones from their paths and registers with AnimationSystem. Solve then reads the world
 * positions of the current pose, works out the joint angles by the law of cosines, and blends the
 * resulting rotations over that pose by the effective weight.
 */
#include "engine/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"

#include "engine/anim/IKRig.h"
#include "engine/content/Fields.h"

namespace engine {

void TwoBoneIK::SetWeight(float weight) { weight_ = std::clamp(weight, 0.0f, 1.0f); }

float TwoBoneIK::EffectiveWeight() const {
    const IKRig* rig = IKRig::Of(*this);
    // The weights multiply: a rig at 0.5 and a constraint at 0.5 give 0.25.
    return rig ? rig->Weight() * weight_ : weight_;
}

namespace {
float AngleBetween(Vec3 a, Vec3 b) {
    // Rounding can push the dot product slightly past 1, where acos would return NaN.
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}
}  // namespace

void TwoBoneIK::Solve() {
    const float w = EffectiveWeight();
    SceneObject *r = root.Get(), *m = mid.Get(), *t = tip.Get(), *goal = target.Get();
    if (w <= 0 || !r || !m || !t || !goal) return;
    Transform &rt = r->GetTransform(), &mt = m->GetTransform();
    const Vec3 a = rt.Position(), b = mt.Position(), c = t->GetTransform().Position(),
               g = goal->GetTransform().Position();
    const float lab = glm::length(b - a), lcb = glm::length(c - b);
    // These lengths are normalized or divided by below, so near-zero ones would produce NaN
    // rotations.
    if (lab < 1e-5f || lcb < 1e-5f || glm::length(c - a) < 1e-5f || glm::length(g - a) < 1e-5f) return;
    constexpr float kEps = 1e-4f;
    // Keeps the reach just short of a straight limb: bones of 1 and 1 reach at most 1.9999,
    // however far the target is.
    const float lat = std::clamp(glm::length(g - a), kEps, lab + lcb - kEps);
    // Angles at the root and the mid joint now, and the ones that put the tip at `lat` from the root.
    const float ab0 = AngleBetween(c - a, b - a), bc0 = AngleBetween(a - b, c - b), at0 = AngleBetween(c - a, g - a);
    // With bones of 3 and 4 and a reach of 5, this is acos(0.6), about 53 degrees, and the mid
    // angle below is 90.
    const float ab1 = std::acos(std::clamp((lcb * lcb - lab * lab - lat * lat) / (-2 * lab * lat), -1.0f, 1.0f));
    const float bc1 = std::acos(std::clamp((lat * lat - lab * lab - lcb * lcb) / (-2 * lab * lcb), -1.0f, 1.0f));
    const SceneObject* h = hint.Get();
    // The hint picks the plane of the bend; without one the limb keeps its present plane. A
    // straight limb has none, so the root's up axis stands in.
    Vec3 bendAxis = glm::cross(c - a, h ? h->GetTransform().Position() - a : b - a);
    if (glm::length(bendAxis) < 1e-6f) bendAxis = glm::cross(c - a, rt.Up());
    if (glm::length(bendAxis) < 1e-6f) return;
    bendAxis = glm::normalize(bendAxis);
    Vec3 swingAxis = glm::cross(c - a, g - a);
    const Quat bend = glm::angleAxis(ab1 - ab0, bendAxis);
    const Quat elbow = glm::angleAxis(bc1 - bc0, bendAxis);
    const Quat swing = glm::length(swingAxis) > 1e-6f ? glm::angleAxis(at0, glm::normalize(swingAxis)) : IdentityQuat();
    // Both are world rotations of the incoming pose, read before either bone turns.
    const Quat midFk = mt.Rotation(), rootFk = rt.Rotation();
    // The mid joint first: turning the root afterwards carries it along.
    mt.SetRotation(glm::slerp(midFk, elbow * midFk, w));
    // Products apply right to left: bend sets the root's angle, then swing aims the tip at the
    // target.
    rt.SetRotation(glm::slerp(rootFk, swing * bend * rootFk, w));
}

void TwoBoneIK::OnEnable() {
    const auto fill = [this](Ref<SceneObject>& bone, const std::string& path) {
        // A bone already set wins over its path.
        if (bone || path.empty()) return;
        if (Transform* t = Object().GetTransform().Find(path)) bone = &t->Object();
    };
    fill(root, rootPath);
    fill(mid, midPath);
    fill(tip, tipPath);
    AnimationSystem::Get().iks.Add(this);
}

void TwoBoneIK::OnDisable() {
    if (auto* sys = AnimationSystem::Find()) sys->iks.Remove(this);
}

void TwoBoneIK::Describe(Fields<TwoBoneIK>& f) {
    f("root", &TwoBoneIK::root)("mid", &TwoBoneIK::mid)("tip", &TwoBoneIK::tip);
    f("target", &TwoBoneIK::target)("hint", &TwoBoneIK::hint);
    f("rootPath", &TwoBoneIK::rootPath)("midPath", &TwoBoneIK::midPath)("tipPath", &TwoBoneIK::tipPath);
    // Goes through SetWeight so that loaded values are clamped as well.
    f.Property<float>(
        "weight", [](const TwoBoneIK& c) { return c.weight_; }, [](TwoBoneIK& c, float w) { c.SetWeight(w); });
}

ENGINE_REGISTER(TwoBoneIK);

}  // namespace engine
