/*
 * Plays clips on numbered layers and writes the blended pose to the joints. Play makes a new state
 * and turns the previous one into a fading state. Each update advances clip times and weights,
 * gathers events and ends into one list, evaluates the pose, and only then runs the callbacks, so
 * that they see the new transforms and may change layers freely. Layer weight and play weight are
 * separate: the first blends a layer over what is below it, the second blends plays inside the
 * layer.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
constexpr double kSlack = 1e-5;
constexpr int kMaxLayers = 16;

// The rate that moves a weight from `from` to `to` in a fade of `duration` under `mode`.
float FadeRate(float from, float to, float duration, FadeMode mode) {
    // With a duration of 0.2, a fade from 0.5 to 0 runs at 5 per second here and takes 0.1 s; the
    // other mode gives 2.5 per second and takes the full 0.2 s.
    if (mode == FadeMode::FixedSpeed) return 1.0f / duration;
    return std::fabs(to - from) / duration;
}

// Moves a weight towards its target; true when it arrived.
bool StepWeight(float& weight, float target, float& rate, double dt) {
    if (rate <= 0) return true;
    const float step = static_cast<float>(rate * dt);
    // Snapping to the exact target avoids overshoot and lets callers test for a weight of 0. At
    // 0.95 with a step of 0.08, the weight becomes 1, not 1.03.
    if (std::fabs(target - weight) <= step + 1e-6f) {
        weight = target;
        rate = 0;
        return true;
    }
    weight += weight < target ? step : -step;
    return false;
}
}  // namespace

float ClipState::NormalizedTime() const {
    // The time is not wrapped, so a looping clip of 2 s at time 5 gives 2.5.
    const float len = Length();
    return len > 0 ? static_cast<float>(time_ / len) : 0.0f;
}

void ClipState::SetNormalizedTime(float t) { time_ = static_cast<double>(t) * Length(); }

float ClipState::Duration() const {
    if (speed == 0) return 0;
    return Length() / std::fabs(speed);
}

std::shared_ptr<ClipState> ClipLayer::Play(const AnimationClip* clip, float fadeDuration, FadeMode mode) {
    auto state = std::make_shared<ClipState>();
    state->clip_ = clip;
    if (current_) {
        // The previous play keeps fading out but never ends or sends events again.
        current_->onEnd = nullptr;
        // A stopped play is not faded out; it is simply replaced.
        if (current_->playing_) fading_.push_back(current_);
    }
    current_ = state;
    if (fadeDuration <= 0) {
        fading_.clear();
        state->weight_ = 1;
        SetWeight(1);
        return state;
    }
    state->weight_ = 0;
    state->targetWeight_ = 1;
    state->fadeRate_ = FadeRate(0, 1, fadeDuration, mode);
    // Older fades are retimed along with the play just replaced, so all of them head for 0 under
    // the new duration.
    for (auto& old : fading_) {
        old->targetWeight_ = 0;
        old->fadeRate_ = FadeRate(old->weight_, 0, fadeDuration, mode);
    }
    // The target is tested too, because a layer told to fade out may still be at full weight; left
    // alone, that fade would reach 0 and stop the new play.
    if (weight_ < 1 || targetWeight_ < 1) StartFade(1, fadeDuration, mode);
    return state;
}

std::shared_ptr<ClipState> ClipLayer::Play(const ClipTransition& transition, FadeMode mode) {
    auto state = Play(transition.clip, transition.fadeDuration, mode);
    // Speed scales only the clip's time; the fade has already been set in unscaled seconds.
    state->speed = transition.speed;
    return state;
}

void ClipLayer::Stop() {
    for (auto& s : fading_) s->playing_ = false;
    fading_.clear();
    if (current_) {
        // The state stays in current_, so this flag is what hides it from CurrentState and makes
        // Update drop its queued callbacks.
        current_->playing_ = false;
        current_->onEnd = nullptr;
    }
}

void ClipLayer::SetWeight(float weight) {
    weight_ = std::clamp(weight, 0.0f, 1.0f);
    targetWeight_ = weight_;
    fadeRate_ = 0;
    if (weight_ <= 0) Stop();
}

void ClipLayer::StartFade(float target, float duration, FadeMode mode) {
    target = std::clamp(target, 0.0f, 1.0f);
    // Going through SetWeight cancels a running fade and keeps a zero duration out of the division
    // in FadeRate.
    if (duration <= 0 || weight_ == target) {
        SetWeight(target);
        return;
    }
    targetWeight_ = target;
    fadeRate_ = FadeRate(weight_, target, duration, mode);
}

void ClipLayer::Advance(ClipState& state, double dt, bool current, std::vector<Pending>& pending) {
    const double before = state.time_;
    state.time_ += dt * state.speed;
    StepWeight(state.weight_, state.targetWeight_, state.fadeRate_, dt);
    // Fading plays keep moving in time and weight but leave here, before events and the end are
    // gathered.
    if (!current || !state.clip_) return;
    const auto self = current_;
    state.clip_->EventsBetween(before, state.time_, state.fresh_, [&](const AnimationEvent& e) {
        pending.push_back({this, self, &e});
    });
    state.fresh_ = false;
    const double len = state.clip_->length;
    // Forward play ends at the length and reverse play at 0, with a little slack for rounding: a 1
    // s clip at 0.999995 has ended. Since time runs on past the end, endFired_ keeps this from
    // repeating.
    const bool ended = state.speed >= 0 ? state.time_ + kSlack >= len : state.time_ <= kSlack;
    if (ended && !state.endFired_) {
        state.endFired_ = true;
        // Queued after the events of the same step, so those are sent before onEnd runs.
        pending.push_back({this, self, nullptr});
    }
}

void ClipLayer::Update(double dt, std::vector<Pending>& pending) {
    for (auto& s : fading_) Advance(*s, dt, false, pending);
    std::erase_if(fading_, [](const auto& s) { return s->weight_ <= 0 && s->fadeRate_ <= 0; });
    if (current_ && current_->playing_) Advance(*current_, dt, true, pending);
    // When the layer weight arrives at 0, Stop also cancels what this update has just queued for
    // the layer.
    if (fadeRate_ > 0 && StepWeight(weight_, targetWeight_, fadeRate_, dt) && weight_ <= 0) Stop();
}

ClipLayer& ClipPlayer::Layer(int index) {
    if (index < 0 || index >= kMaxLayers) {
        Log::Warning("clip player layer " + std::to_string(index) + " is out of range; using layer 0");
        index = 0;
    }
    while (static_cast<int>(layers_.size()) <= index) {
        // Layers are held by pointer, so references handed out earlier stay valid when the list
        // grows. Asking an empty player for layer 3 makes layers 0 to 3.
        layers_.push_back(std::make_unique<ClipLayer>());
        layers_.back()->index_ = static_cast<int>(layers_.size()) - 1;
    }
    return *layers_[index];
}

void ClipPlayer::Stop() {
    for (auto& layer : layers_) layer->SetWeight(0);
}

void ClipPlayer::Update(float dt) {
    std::vector<ClipLayer::Pending> pending;
    for (auto& layer : layers_) layer->Update(dt, pending);
    EvaluatePose();
    // Callbacks may play, stop or destroy; each runs only while its play is still current.
    Ref<ClipPlayer> self(this);
    for (const auto& p : pending) {
        // Checked before each entry, since an earlier callback may have destroyed or disabled this
        // player; the rest of the list is then dropped.
        if (!self || !IsActiveAndEnabled()) return;
        const auto state = p.state.lock();
        if (!state || !state->playing_ || p.layer->current_ != state) continue;
        if (p.event) {
            DispatchAnimationEvent(Object(), *p.event);
        } else if (state->onEnd) {
            // Copied because the callback may call Play or Stop, which clears onEnd and would
            // destroy the function while it runs.
            const auto callback = state->onEnd;
            callback();
        }
    }
}

namespace {
bool MovesJoints(const ClipState* s) { return s && s->Clip() && !s->Clip()->channels.empty() && s->Weight() > 0; }

float ClipTime(const ClipState& s) {
    const double length = s.Length();
    double t = s.Time();
    if (s.Clip()->loop && length > 0) {
        t = std::fmod(t, length);
        // fmod keeps the sign, so reverse play needs the shift: -0.25 in a 1 s loop becomes 0.75.
        if (t < 0) t += length;
    } else {
        t = std::clamp(t, 0.0, length);
    }
    return static_cast<float>(t);
}
}  // namespace

void ClipPlayer::EvaluatePose() {
    bool any = false;
    for (const auto& layer : layers_) {
        if (layer->weight_ <= 0) continue;
        any = any || MovesJoints(layer->current_.get());
        for (const auto& f : layer->fading_) any = any || MovesJoints(f.get());
    }
    // With nothing to play, the joints are left untouched instead of being reset to the base pose.
    if (!any) return;
    Animator* animator = GetComponent<Animator>();
    PoseBinding& binding = animator ? animator->Binding() : own_;
    if (!binding.Bound()) binding.Bind(Object());
    const PoseBinding::Pose* base = animator && animator->IsActiveAndEnabled() ? animator->CurrentPose() : nullptr;
    pose_ = base ? *base : binding.Rest();
    masks_.resize(layers_.size());
    // This starting name differs from an empty mask, so a layer's mask counts as changed on its
    // first visit; afterwards it is rebuilt only when the name changes.
    maskNames_.resize(layers_.size(), std::string(1, '\0'));
    for (size_t i = 0; i < layers_.size(); ++i) {
        ClipLayer& layer = *layers_[i];
        if (layer.weight_ <= 0) continue;
        if (maskNames_[i] != layer.mask) {
            maskNames_[i] = layer.mask;
            if (!layer.mask.empty()) binding.MakeMask({layer.mask}, masks_[i]);
        }
        layerPose_ = pose_;
        const auto play = [&](const ClipState* s) {
            if (!MovesJoints(s)) return;
            // Starting from the pose so far means joints the clip has no channels for come through
            // the blend unchanged.
            playPose_ = layerPose_;
            binding.Sample(*s->Clip(), ClipTime(*s), playPose_);
            PoseBinding::Blend(layerPose_, playPose_, s->Weight());
        };
        // Fading plays go first and the current one on top. Two plays at 0.5 each leave a quarter
        // of the pose below, a quarter of the old play and half of the new.
        for (const auto& f : layer.fading_) play(f.get());
        play(layer.current_.get());
        PoseBinding::Blend(pose_, layerPose_, layer.weight_, layer.mask.empty() ? nullptr : &masks_[i]);
    }
    binding.Apply(pose_);
}

void ClipPlayer::OnEnable() { AnimationSystem::Get().players.Add(this); }

void ClipPlayer::OnDisable() {
    // Find may give null, in which case there is no list to leave, but the layers are still
    // stopped.
    if (auto* sys = AnimationSystem::Find()) sys->players.Remove(this);
    Stop();
}

void ClipPlayer::Describe(Fields<ClipPlayer>& f) { f("updateMode", &ClipPlayer::updateMode); }

ENGINE_REGISTER(ClipPlayer);

}  // namespace engine
