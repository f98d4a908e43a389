#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseBinding.h"
#include "engine/core/Hash.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(AnimatorUpdateMode, int, Normal, UnscaledTime)

// Where a layer's state machine is: the state, how far through its clip (1 is one whole play;
// loops count on), the clip's length and the state's speed.
struct AnimatorStateInfo {
    int32_t nameHash = 0;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view name) const { return nameHash == HashName(name); }
};

// Runs an animator controller: typed parameters by hashed name, one state machine per layer,
// clip events sent to the components of this object. Advanced once a frame after OnUpdate, when
// it also poses the joints under its object: each layer's state clip (cross-faded to the next
// state over a transition), layers above the first blended over it by weight within their
// masks. Posing runs whether or not the object is seen, since game code waits on clip events.
class Animator : public Component {
public:
    AnimatorController* controller = nullptr;
    // Keeps parameters and states while disabled; otherwise disabling resets them.
    bool keepStateOnDisable = false;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    static int32_t StringToHash(std::string_view name) { return HashName(name); }

    // Setters return false when the controller has no parameter of that name and type.
    bool SetFloat(int32_t id, float value);
    bool SetInt(int32_t id, int value);
    bool SetBool(int32_t id, bool value);
    bool SetTrigger(int32_t id);
    bool ResetTrigger(int32_t id);
    bool SetFloat(std::string_view name, float value) { return SetFloat(HashName(name), value); }
    bool SetInt(std::string_view name, int value) { return SetInt(HashName(name), value); }
    bool SetBool(std::string_view name, bool value) { return SetBool(HashName(name), value); }
    bool SetTrigger(std::string_view name) { return SetTrigger(HashName(name)); }
    bool ResetTrigger(std::string_view name) { return ResetTrigger(HashName(name)); }
    // Getters read 0 or false for a missing parameter.
    float GetFloat(int32_t id) const;
    int GetInt(int32_t id) const;
    bool GetBool(int32_t id) const;
    float GetFloat(std::string_view name) const { return GetFloat(HashName(name)); }
    int GetInt(std::string_view name) const { return GetInt(HashName(name)); }
    bool GetBool(std::string_view name) const { return GetBool(HashName(name)); }
    bool HasParameter(int32_t id) const;

    int LayerCount() const;
    // The layer's index, or -1.
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    // The state being faded to; a zero hash when no transition runs.
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // Jumps to a state at once (false when the layer has no such state).
    bool Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    bool CrossFade(std::string_view stateName, float duration, int layer = 0);

    // Back to the controller's defaults: parameter values and every layer's default state.
    void Rebind();
    // Advances every layer by dt seconds, poses the joints, then sends the clip events passed.
    void Update(float dt);

    // The joints under this object, bound on the first pose.
    PoseBinding& Binding();
    // The pose of the last update, or null when its clips move no joints.
    const PoseBinding::Pose* CurrentPose() const { return posed_ ? &pose_ : nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<Animator>& f);

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = 0;
        double time = 0;
        bool fresh = true;
        int next = -1;
        double nextTime = 0;
        bool nextFresh = true;
        float blendElapsed = 0;
        float blendDuration = 0;
        float weight = 1;
    };
    using FiredEvents = std::vector<const AnimationEvent*>;

    // Binds to the controller when it changed; false when there is none.
    bool Bound() const;
    int Param(int32_t id, AnimatorParameterType type) const;
    void UpdateLayer(int index, double dt, FiredEvents& fired);
    void Advance(const AnimatorState& state, double dt, double& time, bool& fresh, bool sendEvents, FiredEvents& fired);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitReached(const AnimatorState& state, const AnimatorTransition& t, double before, double now) const;
    void Begin(LayerRun& run, const AnimatorLayer& layer, const AnimatorTransition& t);
    AnimatorStateInfo Info(int layer, int state, double time) const;
    void EvaluatePose();
    void SampleState(const AnimatorState& state, double time, PoseBinding::Pose& out);

    mutable const AnimatorController* bound_ = nullptr;
    mutable std::vector<Value> values_;
    mutable std::vector<LayerRun> layers_;
    PoseBinding binding_;
    const AnimatorController* posedFor_ = nullptr;
    bool hasPoses_ = false;
    bool posed_ = false;
    PoseBinding::Pose pose_, layerPose_, nextPose_;
    std::vector<PoseBinding::Mask> masks_;
};

}  // namespace engine
