#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(AnimatorParameterType, int, Float, Int, Bool, Trigger)
ENGINE_ENUM(ConditionMode, int, If, IfNot, Greater, Less, Equals, NotEqual)

// A named parameter with its type and starting value; in content
// {"name": "IsMoving", "type": "Bool", "default": false}.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    int32_t hash = 0;
};

// One test of a transition: If / IfNot for bools and triggers, the comparisons for numbers.
struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1;

    static void Describe(Fields<AnimatorCondition>& f);
};

// A move to another state when every condition holds (and, with an exit time, once the state
// has played that fraction of its clip). `duration` is the cross-fade in seconds.
struct AnimatorTransition {
    std::string to;
    float duration = 0.1f;
    bool hasExitTime = false;
    float exitTime = 1;
    // Where the next state starts, as a fraction of its clip.
    float offset = 0;
    // For transitions from any state: may it restart the state it would leave?
    bool canTransitionToSelf = false;
    std::vector<AnimatorCondition> conditions;
    int toIndex = -1;

    static void Describe(Fields<AnimatorTransition>& f);
};

struct AnimatorState {
    std::string name;
    AnimationClip* clip = nullptr;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
    int32_t hash = 0;

    // A state without a clip lasts one second, so exit times still mean something.
    float Length() const { return clip ? clip->length : 1.0f; }
    bool Loops() const { return clip && clip->loop; }

    static void Describe(Fields<AnimatorState>& f);
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    // The joints the layer moves: these and everything under them (empty: the whole body).
    std::vector<std::string> mask;
    int defaultIndex = 0;

    int FindState(std::string_view stateName) const;
    int FindState(int32_t hash) const;

    static void Describe(Fields<AnimatorLayer>& f);
};

// The state machines an Animator runs: parameters and layers of states joined by transitions.
// Names are checked when the asset loads, so a transition or condition never names nothing.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // The parameter index for a name hash, or -1.
    int FindParameter(int32_t hash) const;

    void OnLoaded() override;
    static void Describe(Fields<AnimatorController>& f);
};

}  // namespace engine
