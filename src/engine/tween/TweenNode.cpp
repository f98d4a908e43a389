/*
 * Turns clock time into tween values. Advance uses up the delay and hands the new play time to
 * Show, whose Render has Locate split it into a loop and a progress; a value node then writes its
 * value, while a sequence sweeps its playhead over its items. Callbacks run in the middle of a
 * render, so Fire reports whether the tween survived, and requests that have to wait are kept as
 * flags for RunRequests. Complete, Kill and Rewind act on top-level tweens; nested ones are
 * rendered and killed by their sequence.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {
// Frame deltas are floats that do not add up to round seconds exactly; times this close count as
// reached, so a 1 s tween ends on the 50th frame of 1/50 s.
constexpr double kEps = 1e-5;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// One below the largest int, so Complete can still add 1 to a loop index held to this limit.
constexpr double kMaxLoop = std::numeric_limits<int>::max() - 1;

// Keeps a top-level tween marked as rendering while a call runs, so its callbacks' requests to
// complete, kill or rewind it wait until the render is over.
class RenderScope {
public:
    explicit RenderScope(int& depth) : depth_(depth) { ++depth_; }
    ~RenderScope() { --depth_; }
    RenderScope(const RenderScope&) = delete;
    RenderScope& operator=(const RenderScope&) = delete;

private:
    int& depth_;
};
}  // namespace

TweenNode& TweenNode::Root() {
    TweenNode* n = this;
    while (n->parent) n = n->parent;
    return *n;
}

const TweenNode& TweenNode::Root() const {
    const TweenNode* n = this;
    while (n->parent) n = n->parent;
    return *n;
}

// Link and guard are read from the top-level tween, so a nested tween counts as dead once its
// sequence does.
bool TweenNode::Active() const {
    const TweenNode& root = Root();
    if (killed || root.killed) return false;
    // A destroyed link or target ends the tween at the next update; it is already gone for callers.
    if (root.link && !root.link->object) return false;
    return root.GuardAlive();
}

bool TweenNode::Playing() const { return Active() && !Root().paused && !Root().completed; }

// Leaves out the delay: 2 s with 3 loops gives 6.
double TweenNode::FullDuration() const {
    if (loops < 0) return kInfinity;
    return static_cast<double>(duration) * loops;
}

float TweenNode::Eased(double u) const {
    return curve ? curve->Evaluate(static_cast<float>(u)) : EaseValue(ease, static_cast<float>(u), easeParams);
}

bool TweenNode::Fire(std::function<void()>& slot) {
    if (slot) {
        // Called from a local, so the callback may replace its own slot.
        std::function<void()> fn = std::move(slot);
        fn();
        // A callback that assigned a new one keeps it; otherwise the old one goes back for the
        // next call.
        if (!slot) slot = std::move(fn);
    }
    // The root is marked killed before its children are, so a nested render has to ask it as well.
    return !killed && !Root().killed;
}

// With 2 s loops, 3 of them, p = 5 gives loop 2 and u = 0.5. A time on a boundary belongs to the
// next loop (p = 4 is loop 2, u = 0), except at the very end, which stays in the last loop at u =
// 1.
void TweenNode::Locate(double p, int& loop, double& u, bool& atEnd) const {
    const double d = duration;
    // Without a length there is nothing to divide by, so any time is the end, even for an endless
    // tween.
    if (d <= 0) {
        atEnd = true;
        loop = loops > 0 ? loops - 1 : 0;
        u = 1;
    } else if (loops >= 0 && p + kEps >= FullDuration()) {
        atEnd = true;
        loop = loops - 1;
        u = 1;
    } else {
        atEnd = false;
        p = std::max(p, 0.0);
        // The limit comes before the cast, because converting a double too large for int is
        // undefined.
        loop = static_cast<int>(std::min(std::floor((p + kEps) / d), kMaxLoop));
        // The tolerance may pick a loop that starts just after p, which would make u slightly
        // negative without the clamp.
        u = std::clamp((p - loop * d) / d, 0.0, 1.0);
    }
    // Odd loops run backward: 0.25 into loop 1 becomes 0.75, and an even number of loops ends back
    // at the start.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) u = 1 - u;
}

void TweenNode::FinishRender(double p, bool atEnd, bool callbacks) {
    // Stored before the callbacks, so they already see the new play time.
    position = atEnd && loops >= 0 ? FullDuration() : std::max(p, 0.0);
    if (callbacks && !Fire(onUpdate)) return;
    if (!atEnd) {
        // Leaving the end clears the flag, so a nested tween can complete again in a later loop of
        // its sequence.
        completed = false;
    } else if (!completed) {
        // Set before OnComplete runs, so a Complete call from inside it returns at once.
        completed = true;
        if (callbacks) Fire(onComplete);
    }
}

void TweenNode::Advance(float dt) {
    if (killed || paused || completed) return;
    double step = dt;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed + kEps < delay) return;
        // The part of the frame past the delay is played: a 0.5 s delay at 0.2 s a frame ends on
        // the third frame with 0.1 s left over.
        step = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    Show(position + step);
}

void TweenNode::Show(double p) {
    {
        RenderScope scope(rendering_);
        Render(p, true);
    }
    RunRequests();
    // A rewind requested in OnComplete has cleared the flag by now, so that tween stays alive,
    // paused at its start.
    if (completed && !killed) Kill(false);
}

void TweenNode::RunRequests() {
    if (rendering_ > 0 || killed) return;
    // Completing goes first, since a killed tween can no longer complete.
    if (completeRequested_) {
        completeRequested_ = false;
        Complete();
    }
    if (killRequested_) {
        killRequested_ = false;
        Kill(false);
    }
    if (rewindRequested_) {
        rewindRequested_ = false;
        Rewind();
    }
}

void TweenNode::Complete() {
    if (!IsRoot() || killed || completed) return;
    if (rendering_ > 0) {
        completeRequested_ = true;
        return;
    }
    if (!GuardAlive()) {
        Kill(false);
        return;
    }
    delayElapsed = delay;
    // At 2.5 s into endless 1 s loops, current is 2 and loops becomes 3, so the end is at 3 s.
    // Before the start a speed-based duration is not yet in seconds, so the first loop is taken.
    if (loops < 0) {
        const int current = started && duration > 0
                                ? static_cast<int>(std::min(std::floor((position + kEps) / duration), kMaxLoop))
                                : 0;
        loops = current + 1;
    }
    paused = false;
    // Any finite length lies before infinity, so Locate picks the end.
    Show(kInfinity);
}

// Only a kill that completes waits for the render. A plain one takes effect at once, and Fire's
// false result then stops the render under way.
void TweenNode::Kill(bool complete) {
    if (!IsRoot() || killed) return;
    if (complete) {
        if (rendering_ > 0) {
            completeRequested_ = true;
            killRequested_ = true;
            return;
        }
        Complete();
        if (killed) return;
    }
    // Set before OnKill, so a Kill call from inside it does nothing.
    killed = true;
    Fire(onKill);
    if (auto* seq = dynamic_cast<SequenceNode*>(this)) seq->KillChildren();
}

void TweenNode::Rewind() {
    if (!IsRoot() || killed) return;
    paused = true;
    if (rendering_ > 0) {
        rewindRequested_ = true;
        return;
    }
    delayElapsed = 0;
    completed = false;
    // A tween that never started has written nothing, so there is nothing to put back.
    if (!started || !GuardAlive()) return;
    RenderScope scope(rendering_);
    Render(0, false);
    position = 0;
    ResetPlayhead();
}

void TweenNode::Release() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

void ValueNode::Render(double p, bool callbacks) {
    if (!GuardAlive()) return;
    if (!started) {
        started = true;
        Startup();
        // OnStart runs after the start value is read and before the first value is written.
        if (callbacks && !Fire(onStart)) return;
    }
    int loop = 0;
    double u = 0;
    bool atEnd = false;
    Locate(p, loop, u, atEnd);
    Apply(Eased(u), loopType == LoopType::Incremental ? loop : 0);
    FinishRender(p, atEnd, callbacks);
}

void PathNode::Startup() {
    const double distance = startup ? startup(relative) : 0;
    // Distance 10 at 5 units per second becomes 2 s.
    if (speedBased) duration = duration > 0 ? static_cast<float>(distance / duration) : 0;
}

void PathNode::Apply(float e, int loop) {
    if (apply) apply(e, loop);
}

void PathNode::Release() {
    ValueNode::Release();
    startup = nullptr;
    apply = nullptr;
}

bool SequenceNode::Insert(double at, std::shared_ptr<TweenNode> tween) {
    if (!tween || tween.get() == this) return false;
    if (started || !IsRoot() || killed) {
        Log::Warning("a sequence cannot take tweens once it has started or been nested");
        return false;
    }
    if (tween->started || !tween->IsRoot() || tween->killed) {
        Log::Warning("only a fresh top-level tween can be put in a sequence");
        return false;
    }
    // An endless span would leave the sequence without an end.
    if (tween->loops < 0) {
        Log::Warning("an endless tween in a sequence plays one loop");
        tween->loops = 1;
    }
    // The sequence needs the length now, but speed is turned into seconds only at the tween's own
    // startup.
    if (tween->speedBased) {
        Log::Warning("a speed-based tween in a sequence takes its speed as its duration");
        tween->speedBased = false;
    }
    // The delay moves into the item's start: at 1 with a 0.5 s delay and 2 s of play, the tween
    // runs from 1.5 to 3.5.
    const double start = std::max(0.0, at) + tween->delay;
    tween->delay = 0;
    tween->delayElapsed = 0;
    tween->parent = this;
    duration = static_cast<float>(std::max(static_cast<double>(duration), start + tween->FullDuration()));
    lastStart = std::max(0.0, at);
    // Keeps items sorted by start; upper_bound puts equal times in the order they were added.
    const auto pos =
        std::upper_bound(items_.begin(), items_.end(), start, [](double t, const Item& item) { return t < item.at; });
    items_.insert(pos, Item{start, std::move(tween), {}});
    return true;
}

bool SequenceNode::InsertCallback(double at, std::function<void()> fn) {
    if (started || !IsRoot() || killed) {
        Log::Warning("a sequence cannot take callbacks once it has started or been nested");
        return false;
    }
    at = std::max(0.0, at);
    duration = static_cast<float>(std::max(static_cast<double>(duration), at));
    lastStart = at;
    const auto pos =
        std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& item) { return t < item.at; });
    items_.insert(pos, Item{at, nullptr, std::move(fn)});
    return true;
}

void SequenceNode::Extend(double seconds) {
    if (started || seconds <= 0) return;
    lastStart = duration;
    duration = static_cast<float>(duration + seconds);
}

void SequenceNode::Prepend(double seconds) {
    if (started || seconds <= 0) return;
    // Shifting every item by the same amount keeps the list sorted.
    for (Item& item : items_) item.at += seconds;
    lastStart = 0;
    duration = static_cast<float>(duration + seconds);
}

bool SequenceNode::Sweep(double from, double to, bool callbacks) {
    const bool forward = to >= from;
    const size_t n = items_.size();
    for (size_t k = 0; k < n; ++k) {
        // Going back visits the items in reverse, so the earliest tween on a shared value writes
        // last and its start value remains.
        Item& item = items_[forward ? k : n - 1 - k];
        if (!item.tween) {
            // The time left is excluded and the time reached included, so a callback on the border
            // of two sweeps fires once.
            const bool passed = forward ? (item.at > from + kEps && item.at <= to + kEps)
                                        : (item.at >= to - kEps && item.at < from - kEps);
            if (callbacks && passed && !Fire(item.callback)) return false;
            continue;
        }
        const double span = item.tween->FullDuration();
        const double lo = forward ? from : to;
        const double hi = forward ? to : from;
        // Tweens not reached yet are left alone, so their start values are not read too early.
        if (item.at > hi + kEps || item.at + span < lo - kEps) continue;
        // A jump past the end still lands on it: start 1, span 2 and a sweep from 0 to 5 render at
        // 2.
        item.tween->Render(std::clamp(to - item.at, 0.0, span), callbacks);
        if (Root().killed) return false;
    }
    return true;
}

void SequenceNode::Render(double p, bool callbacks) {
    if (!started) {
        started = true;
        if (callbacks && !Fire(onStart)) return;
    }
    int loop = 0;
    double u = 0;
    bool atEnd = false;
    Locate(p, loop, u, atEnd);
    const double d = duration;
    auto timeAt = [&](double progress) { return d > 0 ? Eased(progress) * d : 0.0; };

    if (loop < loop_) {
        // Only a rewind goes back across loops: return everything to the start.
        if (!Sweep(cursor_, timeAt(0), false)) return;
        loop_ = 0;
        cursor_ = kBeforeStart;
    }
    // Plays out each loop the step ran over, so no callback is lost. With linear 1 s restart
    // loops, going from 0.9 to 2.1 finishes loop 0, plays all of loop 1 and leaves the last sweep
    // to reach 0.1 in loop 2.
    while (loop_ < loop) {
        const bool backward = loopType == LoopType::Yoyo && loop_ % 2 == 1;
        const double loopEnd = timeAt(backward ? 0 : 1);
        if (!Sweep(cursor_, loopEnd, callbacks)) return;
        ++loop_;
        if (loopType == LoopType::Yoyo) {
            cursor_ = loopEnd;
        } else {
            // Puts the values back silently before the next loop; Incremental takes this way too,
            // so a sequence's changes do not add up.
            if (!Sweep(loopEnd, timeAt(0), false)) return;
            cursor_ = kBeforeStart;
        }
    }
    const double now = timeAt(u);
    if (!Sweep(cursor_, now, callbacks)) return;
    cursor_ = now;
    FinishRender(p, atEnd, callbacks);
}

void SequenceNode::ResetPlayhead() {
    loop_ = 0;
    // A time before 0 lets callbacks placed at 0 fire on the next play.
    cursor_ = kBeforeStart;
}

void SequenceNode::KillChildren() {
    for (Item& item : items_) {
        if (!item.tween || item.tween->killed) continue;
        // Set directly, because Kill ignores nested tweens.
        item.tween->killed = true;
        item.tween->Fire(item.tween->onKill);
        if (auto* seq = dynamic_cast<SequenceNode*>(item.tween.get())) seq->KillChildren();
    }
}

void SequenceNode::Release() {
    TweenNode::Release();
    for (Item& item : items_) {
        if (item.tween) item.tween->Release();
    }
    items_.clear();
}

}  // namespace engine::detail
