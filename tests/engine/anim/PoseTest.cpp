/*
 * Runs animation end to end on a model built in memory: Rig writes a binary glTF whose clips hold
 * the joints still, kController adds an event clip and a state machine, and the fixture loads both
 * as content into one object with an Animator, a ClipPlayer and a hit listener. Since a clip's
 * pose does not change with time, a test can step some frames and compare a joint with Key's
 * sample or a slerp of two of them. The IK tests share the fixture but build their own bones and
 * move them to a target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "support/GltfWriter.h"
#include "support/TestWorld.h"

using namespace engine;

// Counts the hits of the punch clip.
class TestHitListener : public Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
    static void Describe(Fields<TestHitListener>& f) { f.Method("Hit", &TestHitListener::Hit); }
};
ENGINE_REGISTER(TestHitListener);

namespace {

// glTF stores a quaternion as x, y, z, w, so the scalar goes last here, while the Quat constructor
// used in Key takes it first. The axis is normalised because callers also pass {1, 1, 0}.
Vec4 Q(float degrees, Vec3 axis) {
    const Quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    return {q.x, q.y, q.z, q.w};
}

// A rig Rig > hips > (leg, arm) and clips that hold the leg and arm still, each at its own
// angle, over 1 second: "a", "b", "arms" (moves both, for the masked layer), "act", "punch".
std::string Rig() {
    test::GltfWriter w;
    // Keys at 0 and 1 s make the clips 1 s long. The samplers of all clips share this one
    // accessor.
    const int times = w.Floats({0, 1}, "SCALAR", 1);
    w.doc["nodes"] = nlohmann::json::parse(R"([{"name": "Rig", "children": [1]}, {"name": "hips", "children": [2, 3]},
        {"name": "leg", "translation": [0, -1, 0]}, {"name": "arm", "translation": [0.5, 0.5, 0]}])");
    w.doc["scenes"] = nlohmann::json::parse(R"([{"nodes": [0]}])");
    const struct {
        const char* name;
        Vec4 leg, arm;
    } clips[] = {{"a", Q(10, {1, 0, 0}), Q(20, {0, 0, 1})},
                 {"b", Q(80, {1, 0, 0}), Q(110, {0, 1, 0})},
                 {"arms", Q(-40, {1, 0, 0}), Q(70, {1, 1, 0})},
                 {"act", Q(30, {0, 1, 0}), Q(-60, {0, 0, 1})},
                 {"punch", Q(0, {1, 0, 0}), Q(5, {1, 0, 0})}};
    for (const auto& c : clips) {
        nlohmann::json anim{
            {"name", c.name}, {"samplers", nlohmann::json::array()}, {"channels", nlohmann::json::array()}};
        // Node 2 is the leg and node 3 the arm, in the order of the inner loop. Changing the node
        // list above means changing this start value.
        int node = 2;
        for (const Vec4& v : {c.leg, c.arm}) {
            // The same rotation is written for both keys, so interpolating between them gives a
            // constant pose.
            const int out = w.Floats({v.x, v.y, v.z, v.w, v.x, v.y, v.z, v.w}, "VEC4", 4);
            anim["samplers"].push_back({{"input", times}, {"output", out}, {"interpolation", "LINEAR"}});
            // size() - 1 is the index of the sampler pushed just before, so the sampler has to go
            // in first.
            anim["channels"].push_back(
                {{"sampler", anim["samplers"].size() - 1}, {"target", {{"node", node++}, {"path", "rotation"}}}});
        }
        w.doc["animations"].push_back(anim);
    }
    return w.Glb();
}

// The base layer starts in A. Go fades to B in 0.2 s; Punch cuts to the Punch state, which cuts
// back to A by exit time with no condition. The Arms layer has weight 0, so it stays out of the
// pose until a test raises it, and its mask names the arm alone although its clip turns the leg
// too.
const char* kController = R"({"assets": {
  "punch": {"type": "AnimationClip", "model": "models/rig.glb", "animation": "punch",
            "events": [{"time": 0.64, "function": "Hit"}]},
  "controller": {"type": "AnimatorController",
    "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Punch", "type": "Trigger"}],
    "layers": [
      {"name": "Base", "states": [
        {"name": "A", "clip": {"$asset": "models/rig.glb#clip/a"}, "transitions": [
          {"to": "B", "duration": 0.2, "conditions": [{"parameter": "Go", "mode": "If"}]},
          {"to": "Punch", "duration": 0, "conditions": [{"parameter": "Punch", "mode": "If"}]}]},
        {"name": "B", "clip": {"$asset": "models/rig.glb#clip/b"}},
        {"name": "Punch", "clip": {"$asset": "#punch"}, "transitions": [{"to": "A", "hasExitTime": true, "duration": 0}]}]},
      {"name": "Arms", "weight": 0, "mask": ["arm"], "states": [{"name": "Wave", "clip": {"$asset": "models/rig.glb#clip/arms"}}]}
    ]}
}})";

class PoseTest : public ::testing::Test {
protected:
    // The files must be on disk before Build, which reads the model and the controller from the
    // world's content folder. The pointers taken afterwards refer into the built object, so they
    // are good only while the world lives.
    PoseTest() {
        dir.Write("models/rig.glb", Rig());
        dir.Write("anim/rig.json", kController);
        world = std::make_unique<test::TestWorld>(test::TestWorld::Options{.contentDir = dir.Path()});
        body = world->Build(std::string(R"({"template": "models/rig.glb", "components": [
            {"type": "Animator", "controller": {"$asset": "anim/rig.json#controller"}},
            {"type": "ClipPlayer"}, {"type": "TestHitListener"}]})"));
        animator = body->GetComponent<Animator>();
        leg = body->GetTransform().Find("hips/leg");
        arm = body->GetTransform().Find("hips/arm");
    }

    // The joint's rotation in a clip of the model.
    Quat Key(const char* clip, const char* joint) {
        auto* c = world->Runtime().GetContent().Load<AnimationClip>(std::string("models/rig.glb#clip/") + clip);
        for (const PoseChannel& ch : c->channels) {
            if (ch.target == joint) {
                // Time 0 will do, as both keys of a clip are equal. The sample holds w last and
                // the constructor wants it first.
                const Vec4 v = ch.Sample(0);
                return Quat(v.w, v.x, v.y, v.z);
            }
        }
        // A missing channel marks the test as failed but still returns a rotation, so the caller
        // carries on.
        ADD_FAILURE() << "no channel for " << joint;
        return IdentityQuat();
    }
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle between the two, so 0.99999 lets about half a degree through.
    static void ExpectSame(const Quat& a, const Quat& b) {
        EXPECT_GT(std::fabs(glm::dot(a, b)), 0.99999f) << "rotations differ";
    }

    test::TempDir dir;
    std::unique_ptr<test::TestWorld> world;
    SceneObject* body = nullptr;
    Animator* animator = nullptr;
    Transform* leg = nullptr;
    Transform* arm = nullptr;
};

TEST_F(PoseTest, HalfwayThroughACrossFadeAJointIsTheSlerpMidpoint) {
    ASSERT_NE(arm, nullptr);
    world->Step();
    ExpectSame(arm->LocalRotation(), Key("a", "arm"));
    animator->SetTrigger("Go");
    world->Step();  // the transition starts
    // The step that starts the transition adds no progress to it, so the 5 frames below are
    // exactly half of the 0.2 s.
    ASSERT_TRUE(animator->IsInTransition());
    world->Step(5);  // 0.1 s of 0.2
    ExpectSame(arm->LocalRotation(), glm::slerp(Key("a", "arm"), Key("b", "arm"), 0.5f));
    ExpectSame(leg->LocalRotation(), glm::slerp(Key("a", "leg"), Key("b", "leg"), 0.5f));
    // 5 + 6 = 11 frames, one more than the fade's 10, so B alone is left.
    world->Step(6);
    ExpectSame(arm->LocalRotation(), Key("b", "arm"));
}

TEST_F(PoseTest, AMaskedArmLayerAtFullWeightLeavesTheLegsOnTheBase) {
    // The arms clip turns the leg to -40 degrees as well, so a leg still at the 10 degrees of clip
    // a shows that the mask holds it back.
    animator->SetLayerWeight(animator->GetLayerIndex("Arms"), 1);
    world->Step();
    ExpectSame(arm->LocalRotation(), Key("arms", "arm"));
    ExpectSame(leg->LocalRotation(), Key("a", "leg"));
}

TEST_F(PoseTest, AnActionClipFadesOutOverTheEndFade) {
    auto* player = body->GetComponent<ClipPlayer>();
    auto* act = world->Runtime().GetContent().Load<AnimationClip>("models/rig.glb#clip/act");
    ClipLayer& action = player->Layer(1);
    // With no fade in, the action covers the animator's arm pose from the first step.
    action.Play(act, 0);
    world->Step();
    ExpectSame(arm->LocalRotation(), Key("act", "arm"));
    // What ending an action does: the layer fades to nothing over 0.2 s.
    action.StartFade(0, 0.2f);
    world->Step(5);
    // 5 of 10 frames leave the weight at 0.5, halfway between the animator's pose and the action.
    // At zero the animator's pose shows alone and the layer stops.
    ExpectSame(arm->LocalRotation(), glm::slerp(Key("a", "arm"), Key("act", "arm"), 0.5f));
    world->Step(5);
    ExpectSame(arm->LocalRotation(), Key("a", "arm"));
    EXPECT_FALSE(action.IsPlaying());
}

TEST_F(PoseTest, AnEventAtAFractionOfTheClipFiresOncePerPlay) {
    auto* hits = body->GetComponent<TestHitListener>();
    auto* punch = world->Runtime().GetContent().Load<AnimationClip>("anim/rig.json#punch");
    ASSERT_FLOAT_EQ(punch->length, 1.0f);
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE(play);
        // Only state A has a transition on this trigger, so the second round depends on the first
        // having returned to A.
        animator->SetTrigger("Punch");
        world->Step();
        ASSERT_TRUE(animator->GetCurrentStateInfo().IsName("Punch"));
        // The event is at 0.64 s: 0.6 s stops short of it, 0.1 s more passes it, and the last 0.5
        // s runs beyond the 1 s clip, where the exit transition returns to A without a second hit.
        world->StepSeconds(0.6);
        EXPECT_EQ(hits->hits, play - 1);
        world->StepSeconds(0.1);
        EXPECT_EQ(hits->hits, play);
        world->StepSeconds(0.5);
        EXPECT_EQ(hits->hits, play);
        EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("A"));
    }
}

// The forearm's tip ends on a target within reach, whatever the pose the animator left.
TEST_F(PoseTest, TwoBoneIkPutsTheTipOnTheTargetWhenWeighted) {
    SceneObject* shoulder = CreateObject("shoulder");
    SceneObject* elbow = CreateObject("elbow", &shoulder->GetTransform());
    elbow->GetTransform().SetLocalPosition({0, -1, 0});
    SceneObject* hand = CreateObject("hand", &elbow->GetTransform());
    hand->GetTransform().SetLocalPosition({0, -1, 0});
    SceneObject* target = CreateObject("target");
    // Both bones are 1 long, so the reach is 2. The target is sqrt(1.44 + 0.16 + 0.09) = 1.3 from
    // the shoulder at the origin.
    target->GetTransform().SetPosition({1.2f, -0.4f, 0.3f});
    SceneObject* hint = CreateObject("hint");
    hint->GetTransform().SetPosition({0, -1, 1});
    auto* ik = shoulder->AddComponent<TwoBoneIK>();
    ik->root = shoulder;
    ik->mid = elbow;
    ik->tip = hand;
    ik->target = target;
    ik->hint = hint;
    ik->SetWeight(0);
    world->Step();
    // At weight 0 the arm keeps its straight rest pose, so the move after the next step comes from
    // the constraint.
    test::ExpectNear(hand->GetTransform().Position(), {0, -2, 0});
    ik->SetWeight(1);
    world->Step();
    test::ExpectNear(hand->GetTransform().Position(), target->GetTransform().Position(), 1e-3f);
}

}  // namespace

namespace {

// Bones of a model named by their paths under the constraint's object, as content does.
TEST_F(PoseTest, TwoBoneIkFindsBonesByPathWhenTheyAreNotNamed) {
    // The paths start below Arms and leave out its own name.
    SceneObject* arms = world->Build(std::string(R"({"name": "Arms", "children": [{"name": "Root", "children": [
        {"name": "Upper", "children": [{"name": "Lower", "position": [0, -1, 0.2], "children": [
            {"name": "Hand", "position": [0, -1, 0]}]}]}]}],
        "components": [{"type": "TwoBoneIK", "rootPath": "Root/Upper", "midPath": "Root/Upper/Lower",
                        "tipPath": "Root/Upper/Lower/Hand", "weight": 0}]})"));
    auto* ik = arms->GetComponent<TwoBoneIK>();
    ASSERT_NE(ik, nullptr);
    // The bones are filled in by the time Build returns, before a step has run.
    ASSERT_NE(ik->root.Get(), nullptr);
    EXPECT_EQ(ik->root->name, "Upper");
    EXPECT_EQ(ik->mid->name, "Lower");
    ASSERT_NE(ik->tip.Get(), nullptr);
    EXPECT_EQ(ik->tip->name, "Hand");

    SceneObject* target = CreateObject("target");
    // The bones are about 1.02 and 1 long and the target is about 1.43 from Upper, so it is within
    // reach.
    target->GetTransform().SetPosition({1.0f, -1.0f, 0.2f});
    ik->target = target;
    ik->SetWeight(1);
    world->Step();
    test::ExpectNear(ik->tip->GetTransform().Position(), target->GetTransform().Position(), 1e-3f);
}

// A path that names nothing leaves the bone empty and the constraint idle.
TEST_F(PoseTest, TwoBoneIkWithAMissingBonePathDoesNothing) {
    SceneObject* arms = world->Build(std::string(R"({"name": "Arms", "children": [{"name": "Upper"}],
        "components": [{"type": "TwoBoneIK", "rootPath": "Upper", "midPath": "Nope", "tipPath": "Nope/Hand"}]})"));
    auto* ik = arms->GetComponent<TwoBoneIK>();
    EXPECT_NE(ik->root.Get(), nullptr);
    EXPECT_EQ(ik->mid.Get(), nullptr);
    // Nothing is checked after this step: it is enough that an update with an empty bone runs
    // through.
    world->Step();
}

}  // namespace
