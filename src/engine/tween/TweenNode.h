#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// How a looping tween starts its next loop: from the start again, back the way it came, or from
// where the last loop ended (adding the same change again).
ENGINE_ENUM(LoopType, uint8_t, Restart, Yoyo, Incremental)
// Which clock moves a tween: game time (stops at time scale 0), unscaled time, or the fixed step.
ENGINE_ENUM(TweenUpdate, uint8_t, GameTime, UnscaledTime, FixedStep)
// What a tween does when its linked object goes away: it always dies with the object; with the
// other behaviours it also dies when the object is disabled (after going back to its start).
ENGINE_ENUM(LinkBehaviour, uint8_t, KillOnDestroy, KillOnDisable, RewindAndKillOnDisable)

class TweenSystem;

namespace detail {

class SequenceNode;

// The state of one tween, delayed call or sequence. The tween system owns the top-level ones and a
// sequence owns those put into it; handles share them, so a handle never dangles.
class TweenNode {
public:
    virtual ~TweenNode() = default;

    // Settings.
    float delay = 0;
    float duration = 0;  // seconds; units per second while speedBased, until the start
    int loops = 1;       // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseParams easeParams;
    std::optional<Curve> curve;  // replaces the ease when set
    bool speedBased = false;
    bool relative = false;
    TweenUpdate update = TweenUpdate::GameTime;
    std::string id;
    const void* target = nullptr;
    std::shared_ptr<ObjectLife> link;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    // The object whose state the tween writes; when it is destroyed the tween dies without
    // writing again.
    std::shared_ptr<ObjectLife> guard;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // State.
    SequenceNode* parent = nullptr;
    int64_t joinFrame = 0;  // the first frame whose pass moves it
    double delayElapsed = 0;
    double position = 0;  // play time past the delay, over all loops
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;

    bool IsRoot() const { return parent == nullptr; }
    TweenNode& Root();
    const TweenNode& Root() const;
    // Not killed, and neither its linked object nor the object it writes is destroyed.
    bool Active() const;
    bool Playing() const;
    bool GuardAlive() const { return !guard || guard->object; }
    // The length of all loops; infinite for endless ones.
    double FullDuration() const;
    float Eased(double u) const;

    // Moves a top-level tween on by dt of its clock.
    void Advance(float dt);
    // Jumps to the end and runs the completion; an endless tween ends with the loop it is in.
    void Complete();
    // Stops for good; with complete, jumps to the end first. OnKill runs once.
    void Kill(bool complete);
    // Goes back to the start values without callbacks and pauses.
    void Rewind();
    // Drops callbacks, getters and setters (and whatever they hold) of a dead tween.
    virtual void Release();

    // Shows the tween at play time p (clamped to its length); fires callbacks when asked.
    virtual void Render(double p, bool callbacks) = 0;

protected:
    // Reads the start value and settles the duration of a speed-based tween.
    virtual void Startup() {}
    // After a rewind: the next play starts from before the first moment again.
    virtual void ResetPlayhead() {}
    // Calls the callback in `slot` (which it may replace); false when that killed the tween.
    bool Fire(std::function<void()>& slot);
    // The loop index and progress in it for play time p.
    void Locate(double p, int& loop, double& u, bool& atEnd) const;
    // The end of a render: stores the play time, runs OnUpdate and, on first reaching the end,
    // OnComplete.
    void FinishRender(double p, bool atEnd, bool callbacks);
    friend class SequenceNode;
    friend class engine::TweenSystem;

private:
    // Renders a top-level tween at p with callbacks, then runs what its callbacks asked for.
    void Show(double p);
    void RunRequests();
    int rendering_ = 0;
    bool completeRequested_ = false;
    bool killRequested_ = false;
    bool rewindRequested_ = false;
};

// A tween between values, applied each update as progress in [0, 1] of a loop. Subclasses read the
// start at startup and write values in Apply.
class ValueNode : public TweenNode {
public:
    void Render(double p, bool callbacks) override;

protected:
    // Writes the value at eased progress e; `loop` counts the loops before this one when they add
    // up (incremental loops) and is 0 otherwise.
    virtual void Apply(float e, int loop) = 0;
};

// A tween that only waits: a delayed call is one with its call as the completion.
class DelayNode final : public ValueNode {
protected:
    void Apply(float, int) override {}
};

// A tween of a value reached through a getter and a setter.
template <TweenValueType V>
class Tweener final : public ValueNode {
public:
    using Traits = TweenValue<V>;
    Tweener(std::function<V()> get, std::function<void(V)> set, V end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}

    void Release() override {
        ValueNode::Release();
        get_ = nullptr;
        set_ = nullptr;
    }

protected:
    void Startup() override {
        start_ = get_();
        if (relative) end_ = Traits::Add(start_, end_);
        change_ = Traits::Change(start_, end_);
        if (speedBased) duration = duration > 0 ? static_cast<float>(Traits::Distance(start_, end_) / duration) : 0;
    }
    void Apply(float e, int loop) override {
        if (loop > 0) {
            const V from = Traits::Add(start_, Traits::Repeat(change_, loop));
            set_(Traits::Lerp(from, Traits::Add(from, change_), e));
        } else {
            set_(Traits::Lerp(start_, end_, e));
        }
    }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V start_{};
    V end_;
    V change_{};
};

// A tween whose start and per-update value come from functions: rotations, punches and jumps, whose
// paths are not a plain blend between two values.
class PathNode final : public ValueNode {
public:
    // Called once at startup with the tween's relative flag; returns the distance the path covers,
    // for speed-based tweens.
    std::function<double(bool relative)> startup;
    // Writes the path at eased progress e in loop `loop`.
    std::function<void(float e, int loop)> apply;

    void Release() override;

protected:
    void Startup() override;
    void Apply(float e, int loop) override;
};

// A timeline of tweens and callbacks, played as one tween.
class SequenceNode final : public TweenNode {
public:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenNode> tween;  // null for a callback
        std::function<void()> callback;
    };

    SequenceNode() { ease = Ease::Linear; }

    // The tween is placed at `at`; false when it cannot be nested (started, nested, killed, or the
    // sequence has started).
    bool Insert(double at, std::shared_ptr<TweenNode> tween);
    bool InsertCallback(double at, std::function<void()> fn);
    // Time position for the next Append.
    double End() const { return static_cast<double>(duration); }
    double lastStart = 0;
    void Extend(double seconds);
    void Prepend(double seconds);

    void Render(double p, bool callbacks) override;
    void Release() override;
    void KillChildren();

protected:
    void ResetPlayhead() override;

private:
    // Moves the timeline from `from` to `to` within one loop, rendering the items passed.
    bool Sweep(double from, double to, bool callbacks);
    std::vector<Item> items_;
    double cursor_ = kBeforeStart;  // the time last shown within the loop
    int loop_ = 0;
    static constexpr double kBeforeStart = -1;
};

}  // namespace detail
}  // namespace engine
