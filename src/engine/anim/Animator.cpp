/*
 * Plays an animator controller on one object. Setters write parameter values; each Update then
 * advances the layers' states, tests transitions against those values, poses the joints and at
 * last sends the clip events it collected. The controller asset is only read: what changes lives
 * in values_ and layers_, which run parallel to its parameters and layers and are rebuilt by
 * Rebind. Entry points go through Bound first, so a newly assigned controller is picked up on the
 * next call.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// Accumulated time steps can land just short of an exit time or a fade's end; without this
// allowance the change would come a frame late.
constexpr double kSlack = 1e-5;
}

void Animator::Describe(Fields<Animator>& f) {
    f("controller", &Animator::controller)("keepStateOnDisable", &Animator::keepStateOnDisable);
    f("speed", &Animator::speed)("updateMode", &Animator::updateMode);
}

// Compares pointers, so assigning another controller drops the current parameter values and states
// at the next call, while editing the same controller in place goes unnoticed. The cast is needed
// because const getters may be the first to see the change.
bool Animator::Bound() const {
    if (bound_ != controller) const_cast<Animator*>(this)->Rebind();
    return bound_ != nullptr;
}

void Animator::Rebind() {
    bound_ = controller;
    values_.clear();
    layers_.clear();
    if (!controller) return;
    // Index i here must stay index i in the controller, since parameters and conditions are looked
    // up there and read here.
    for (const auto& p : controller->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& layer : controller->layers) {
        LayerRun run;
        run.state = layer.defaultIndex;
        run.weight = layer.weight;
        layers_.push_back(run);
    }
}

// Gives -1 both for an unknown parameter and for one of another type, so SetInt on a Float
// parameter changes nothing and returns false.
int Animator::Param(int32_t id, AnimatorParameterType type) const {
    if (!Bound()) return -1;
    const int i = bound_->FindParameter(id);
    return (i >= 0 && bound_->parameters[i].type == type) ? i : -1;
}

bool Animator::SetFloat(int32_t id, float value) {
    const int i = Param(id, AnimatorParameterType::Float);
    if (i < 0) return false;
    values_[i].f = value;
    return true;
}

bool Animator::SetInt(int32_t id, int value) {
    const int i = Param(id, AnimatorParameterType::Int);
    if (i < 0) return false;
    values_[i].i = value;
    return true;
}

bool Animator::SetBool(int32_t id, bool value) {
    const int i = Param(id, AnimatorParameterType::Bool);
    if (i < 0) return false;
    values_[i].b = value;
    return true;
}

bool Animator::SetTrigger(int32_t id) {
    const int i = Param(id, AnimatorParameterType::Trigger);
    if (i < 0) return false;
    // Stays set until a transition that tests it begins, or until ResetTrigger; a trigger no
    // transition is ready for therefore waits across frames.
    values_[i].b = true;
    return true;
}

bool Animator::ResetTrigger(int32_t id) {
    const int i = Param(id, AnimatorParameterType::Trigger);
    if (i < 0) return false;
    values_[i].b = false;
    return true;
}

float Animator::GetFloat(int32_t id) const {
    const int i = Param(id, AnimatorParameterType::Float);
    return i < 0 ? 0.0f : values_[i].f;
}

int Animator::GetInt(int32_t id) const {
    const int i = Param(id, AnimatorParameterType::Int);
    return i < 0 ? 0 : values_[i].i;
}

bool Animator::GetBool(int32_t id) const {
    int i = Param(id, AnimatorParameterType::Bool);
    // Lets callers ask whether a trigger is still pending.
    if (i < 0) i = Param(id, AnimatorParameterType::Trigger);
    return i >= 0 && values_[i].b;
}

bool Animator::HasParameter(int32_t id) const { return Bound() && bound_->FindParameter(id) >= 0; }

int Animator::LayerCount() const { return Bound() ? static_cast<int>(layers_.size()) : 0; }

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!Bound()) return -1;
    for (size_t i = 0; i < bound_->layers.size(); ++i) {
        if (bound_->layers[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0;
    return layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount()) return;
    // On layer 0 the weight does not affect the pose, which EvaluatePose always applies in full,
    // but a weight of 0 still silences that layer's clip events.
    layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
    const AnimatorState& st = bound_->layers[layer].states[state];
    AnimatorStateInfo info;
    info.nameHash = st.hash;
    info.length = st.Length();
    // Loops count on: 3 seconds into a state of length 2 reads 1.5.
    info.normalizedTime = static_cast<float>(time / st.Length());
    info.speed = st.speed;
    info.loop = st.Loops();
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return Info(layer, layers_[layer].state, layers_[layer].time);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount() || layers_[layer].next < 0) return {};
    return Info(layer, layers_[layer].next, layers_[layer].nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers_[layer].next >= 0;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer < 0 || layer >= LayerCount()) return false;
    const AnimatorLayer& def = bound_->layers[layer];
    const int s = def.FindState(stateName);
    if (s < 0) return false;
    LayerRun& run = layers_[layer];
    run.state = s;
    run.time = normalizedTime * def.states[s].Length();
    // Makes the next step include its starting time, so an event exactly at the point jumped to is
    // not lost.
    run.fresh = true;
    // Drops a fade in progress. Pending triggers are left alone.
    run.next = -1;
    return true;
}

bool Animator::CrossFade(std::string_view stateName, float duration, int layer) {
    if (layer < 0 || layer >= LayerCount()) return false;
    const AnimatorLayer& def = bound_->layers[layer];
    AnimatorTransition t;
    t.toIndex = def.FindState(stateName);
    if (t.toIndex < 0) return false;
    t.duration = duration;
    // The transition built here has no conditions, so no trigger is used up. During a running fade
    // it replaces the target state, and the state being faded from plays on. A duration of 0 or
    // less switches at once.
    Begin(layers_[layer], def, t);
    return true;
}

void Animator::Advance(const AnimatorState& state, double dt, double& time, bool& fresh, bool sendEvents,
                       FiredEvents& fired) {
    const double before = time;
    time += dt * state.speed;
    if (sendEvents && state.clip) {
        // Stores pointers into the clip's own event list, so that list must not change before
        // Update has sent them.
        state.clip->EventsBetween(before, time, fresh, [&fired](const AnimationEvent& e) { fired.push_back(&e); });
    }
    // Cleared even when events are not sent; otherwise a layer whose weight rises later would
    // treat its current time as a start.
    fresh = false;
}

// Conditions are joined by "and", and an empty list holds. Indexes are used unchecked because the
// controller resolved them on loading, when it also made sure each mode suits its parameter's
// type.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const Value& v = values_[c.parameterIndex];
        const bool isFloat = bound_->parameters[c.parameterIndex].type == AnimatorParameterType::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v.b;
                break;
            case ConditionMode::IfNot:
                ok = !v.b;
                break;
            case ConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case ConditionMode::Less:
                ok = number < c.threshold;
                break;
            case ConditionMode::Equals:
                // The threshold is stored as a float, so it is rounded to the nearest integer: 2.6
                // compares as 3.
                ok = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case ConditionMode::NotEqual:
                ok = v.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitReached(const AnimatorState& state, const AnimatorTransition& t, double before, double now) const {
    if (!t.hasExitTime) return true;
    const double len = state.Length();
    const double from = before / len, to = now / len;
    // Once the exit time is passed this stays true, so a condition met later can still fire the
    // transition.
    if (!state.Loops()) return to + kSlack >= t.exitTime;
    // A looping state meets an exit time below 1 once per loop, and one above 1 first at that
    // time, then once per loop after it.
    double point = t.exitTime;
    // Moves to the first exit point after the step's start. With exit time 0.8 and a step from 1.5
    // to 1.95, floor(0.7) + 1 moves the point to 1.8, which the step reaches; a step from 1.85 to
    // 1.95 would wait for 2.8.
    if (from >= point) point += std::floor(from - point) + 1;
    return point <= to + kSlack;
}

void Animator::Begin(LayerRun& run, const AnimatorLayer& layer, const AnimatorTransition& t) {
    // The offset is a fraction of the target state's length: 0.5 of a 2-second state starts it at
    // 1 second.
    const double start = t.offset * layer.states[t.toIndex].Length();
    // Triggers are used up by the transition they fire.
    for (const auto& c : t.conditions) {
        if (bound_->parameters[c.parameterIndex].type == AnimatorParameterType::Trigger)
            values_[c.parameterIndex].b = false;
    }
    // Nothing to fade, so the target becomes the current state at once, and this frame's pose
    // already shows it at its starting time.
    if (t.duration <= 0) {
        run.state = t.toIndex;
        run.time = start;
        run.fresh = true;
        run.next = -1;
        return;
    }
    run.next = t.toIndex;
    run.nextTime = start;
    run.nextFresh = true;
    run.blendElapsed = 0;
    run.blendDuration = t.duration;
}

// Steps one layer: either the running fade or the current state, followed by a search for a
// transition. At most one transition begins per call, and its target starts moving on the next
// one.
void Animator::UpdateLayer(int index, double dt, FiredEvents& fired) {
    LayerRun& run = layers_[index];
    const AnimatorLayer& layer = bound_->layers[index];
    // A layer with no weight still advances and changes state; just its events are held back.
    const bool send = run.weight > 0;
    // While a fade runs both states advance and send events, and no transition is tested, so
    // triggers set meanwhile wait for the fade to end.
    if (run.next >= 0) {
        Advance(layer.states[run.state], dt, run.time, run.fresh, send, fired);
        Advance(layer.states[run.next], dt, run.nextTime, run.nextFresh, send, fired);
        // The step already includes the animator's speed, so at speed 2 a fade of 0.5 takes a
        // quarter of a second.
        run.blendElapsed += static_cast<float>(dt);
        if (run.blendElapsed + kSlack >= run.blendDuration) {
            run.state = run.next;
            // The target carries on from the time it reached during the fade, so its motion does
            // not jump.
            run.time = run.nextTime;
            run.fresh = run.nextFresh;
            run.next = -1;
        }
        return;
    }
    const AnimatorState& state = layer.states[run.state];
    const double before = run.time;
    Advance(state, dt, run.time, run.fresh, send, fired);
    // Transitions from any state take precedence over the state's own, and within each list the
    // first that fits wins, so their order in the controller matters.
    for (const auto& t : layer.anyStateTransitions) {
        if (t.toIndex == run.state && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t) && ExitReached(state, t, before, run.time)) {
            Begin(run, layer, t);
            return;
        }
    }
    for (const auto& t : state.transitions) {
        if (ConditionsHold(t) && ExitReached(state, t, before, run.time)) {
            Begin(run, layer, t);
            return;
        }
    }
}

PoseBinding& Animator::Binding() {
    if (!binding_.Bound()) binding_.Bind(Object());
    return binding_;
}

void Animator::SampleState(const AnimatorState& state, double time, PoseBinding::Pose& out) {
    // Leaves the output as the caller filled it, so a state without joint motion shows the pose
    // beneath it.
    if (!state.clip || state.clip->channels.empty()) return;
    const double length = state.clip->length;
    double t = time;
    if (state.Loops() && length > 0) {
        t = std::fmod(time, length);
        // fmod keeps the sign of its first argument: -0.25 in a clip of length 1 becomes 0.75,
        // which lets backward play loop.
        if (t < 0) t += length;
    } else {
        t = std::clamp(time, 0.0, length);
    }
    binding_.Sample(*state.clip, static_cast<float>(t), out);
}

void Animator::EvaluatePose() {
    // Whether there is anything to pose, and the joint masks, are worked out once per controller.
    // Resetting to the same controller keeps them.
    if (posedFor_ != bound_) {
        posedFor_ = bound_;
        hasPoses_ = false;
        for (const auto& layer : bound_->layers) {
            for (const auto& s : layer.states) hasPoses_ = hasPoses_ || (s.clip && !s.clip->channels.empty());
        }
        if (hasPoses_) {
            // Binds the joints before the masks are made and before SampleState uses binding_
            // directly.
            Binding();
            masks_.resize(bound_->layers.size());
            for (size_t i = 0; i < masks_.size(); ++i) binding_.MakeMask(bound_->layers[i].mask, masks_[i]);
        }
    }
    posed_ = hasPoses_;
    if (!hasPoses_) return;
    // Starting from rest each time keeps joints that no clip moves from holding on to an earlier
    // frame's pose.
    pose_ = binding_.Rest();
    for (size_t i = 0; i < layers_.size(); ++i) {
        const LayerRun& run = layers_[i];
        const AnimatorLayer& layer = bound_->layers[i];
        const float weight = i == 0 ? 1.0f : run.weight;
        if (weight <= 0) continue;
        // The layer begins as a copy of the result so far, so joints its clip does not move stay
        // unchanged by the blend.
        layerPose_ = pose_;
        SampleState(layer.states[run.state], run.time, layerPose_);
        if (run.next >= 0) {
            nextPose_ = pose_;
            SampleState(layer.states[run.next], run.nextTime, nextPose_);
            // The share of the state being faded to: 0.1 seconds into a fade of 0.25 gives 0.4.
            const float k = run.blendDuration > 0 ? std::clamp(run.blendElapsed / run.blendDuration, 0.0f, 1.0f) : 1.0f;
            PoseBinding::Blend(layerPose_, nextPose_, k);
        }
        PoseBinding::Blend(pose_, layerPose_, weight, layer.mask.empty() ? nullptr : &masks_[i]);
    }
    binding_.Apply(pose_);
}

void Animator::Update(float dt) {
    if (!Bound()) return;
    FiredEvents fired;
    const double step = static_cast<double>(dt) * speed;
    // Events are gathered here and sent after the loop, because a receiver may call Play or Rebind
    // and alter layers_ while it is being walked.
    for (size_t i = 0; i < layers_.size(); ++i) UpdateLayer(static_cast<int>(i), step, fired);
    EvaluatePose();
    // Event receivers may change this animator or destroy its object; stop once it is gone.
    Ref<Animator> self(this);
    for (const AnimationEvent* e : fired) {
        // A receiver that disables this animator also stops the remaining events of the frame.
        if (!self || !IsActiveAndEnabled()) break;
        DispatchAnimationEvent(Object(), *e);
    }
}

void Animator::OnEnable() {
    Bound();
    AnimationSystem::Get().animators.Add(this);
}

void Animator::OnDisable() {
    // Uses Find because disabling can happen when there is no runtime or animation system left to
    // leave.
    if (auto* sys = AnimationSystem::Find()) sys->animators.Remove(this);
    if (!keepStateOnDisable) Rebind();
}

ENGINE_REGISTER(Animator);

}  // namespace engine
