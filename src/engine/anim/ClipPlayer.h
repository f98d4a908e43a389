#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PoseBinding.h"
#include "engine/scene/Component.h"

namespace engine {

// How a fade duration is read: FixedSpeed takes it as the time of a whole 0-to-1 change (a
// half-way fade takes half as long); FixedDuration takes it as the time of this fade.
ENGINE_ENUM(FadeMode, int, FixedSpeed, FixedDuration)

// One play of a clip on a clip layer. Each play is its own state with its own end callback.
class ClipState {
public:
    const AnimationClip* Clip() const { return clip_; }
    // Playback speed; the end comes after length / speed seconds.
    float speed = 1;
    // Called once, when playback first reaches the clip's end (the first loop's end for a
    // looping clip). A later play on the layer drops it unfired.
    std::function<void()> onEnd;

    double Time() const { return time_; }
    void SetTime(double seconds) { time_ = seconds; }
    float NormalizedTime() const;
    void SetNormalizedTime(float t);
    float Length() const { return clip_ ? clip_->length : 0; }
    // Seconds one play takes at the current speed.
    float Duration() const;
    bool IsPlaying() const { return playing_; }
    float Weight() const { return weight_; }

private:
    friend class ClipLayer;
    friend class ClipPlayer;
    const AnimationClip* clip_ = nullptr;
    double time_ = 0;
    float weight_ = 0;
    float fadeRate_ = 0;  // weight per second towards targetWeight_
    float targetWeight_ = 1;
    bool playing_ = true;
    bool fresh_ = true;
    bool endFired_ = false;
};

// A layer of a ClipPlayer: one current clip, cross-faded from the previous ones, and a layer
// weight that can fade. A layer whose weight reaches 0 stops its clips.
class ClipLayer {
public:
    // Plays the clip from its start, cross-fading from what played before; a layer below full
    // weight fades in over the same time. Returns the new play's state.
    std::shared_ptr<ClipState> Play(const AnimationClip* clip, float fadeDuration = 0,
                                    FadeMode mode = FadeMode::FixedSpeed);
    // Plays the transition's clip with its own fade and speed.
    std::shared_ptr<ClipState> Play(const ClipTransition& transition, FadeMode mode = FadeMode::FixedSpeed);
    // Stops every clip of the layer (their end callbacks are dropped).
    void Stop();

    float Weight() const { return weight_; }
    void SetWeight(float weight);
    // Fades the layer weight to `target`; at 0 the layer's clips stop.
    void StartFade(float target, float duration, FadeMode mode = FadeMode::FixedDuration);
    bool IsFading() const { return fadeRate_ > 0; }
    float TargetWeight() const { return targetWeight_; }

    // The newest play, or null when the layer plays nothing.
    ClipState* CurrentState() const { return current_ && current_->playing_ ? current_.get() : nullptr; }
    bool IsPlaying() const { return CurrentState() != nullptr; }
    int Index() const { return index_; }
    // The joint the layer's poses are limited to, with everything under it (empty: the whole body).
    std::string mask;

private:
    friend class ClipPlayer;
    struct Pending {
        ClipLayer* layer = nullptr;
        std::weak_ptr<ClipState> state;
        const AnimationEvent* event = nullptr;  // null: the state's end
    };
    void Update(double dt, std::vector<Pending>& pending);
    void Advance(ClipState& state, double dt, bool current, std::vector<Pending>& pending);

    std::shared_ptr<ClipState> current_;
    std::vector<std::shared_ptr<ClipState>> fading_;
    float weight_ = 0;
    float targetWeight_ = 0;
    float fadeRate_ = 0;
    int index_ = 0;
};

// Plays clips directly on numbered layers, over or instead of an animator controller (the action
// layer of a character). Events of the current clips go to this object's components. Its poses
// go over the animator's (or the rest pose): each layer's plays blended by their fade weights,
// then the layer over what is below by its own weight.
class ClipPlayer : public Component {
public:
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // The layer at that index, made (with any below it) on first use.
    ClipLayer& Layer(int index);
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // Stops every layer.
    void Stop();
    // Advances every layer by dt seconds, then sends events and end callbacks in order.
    void Update(float dt);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<ClipPlayer>& f);

private:
    void EvaluatePose();

    std::vector<std::unique_ptr<ClipLayer>> layers_;
    PoseBinding own_;
    PoseBinding::Pose pose_, layerPose_, playPose_;
    std::vector<PoseBinding::Mask> masks_;
    std::vector<std::string> maskNames_;
};

}  // namespace engine
