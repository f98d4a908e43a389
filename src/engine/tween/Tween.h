#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/tween/TweenNode.h"

namespace engine {

// The identity tweens are found by: the address of the whole object for polymorphic types, so the
// same component named through a base class or an interface matches.
template <class T>
const void* TargetKey(const T* p) {
    if constexpr (std::is_polymorphic_v<T>) {
        return p ? dynamic_cast<const void*>(p) : nullptr;
    } else {
        return p;
    }
}

// What every tween handle can ask and do. A handle shares its tween, so it stays safe to use after
// the tween has ended; it then reads as inactive and its commands do nothing.
class TweenBase {
public:
    // Not killed, not finished, and its linked or written object still exists.
    bool IsActive() const;
    // Active, not paused and not finished (also while it waits out its delay).
    bool IsPlaying() const;
    // It reached its end (it may have been killed since, as finished tweens are).
    bool IsComplete() const;
    // True for a handle that names a tween (live or not).
    explicit operator bool() const { return node_ != nullptr; }

    // Ends the tween; with complete it first jumps to the end and runs OnComplete. OnKill runs once.
    // A tween inside a sequence is controlled through its sequence: these do nothing on it.
    void Kill(bool complete = false) const;
    // Jumps to the end (an endless tween: to the end of the loop it is in), runs the callbacks it
    // passes over and OnComplete, and ends.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Goes back to the start values without callbacks, and pauses.
    void Rewind() const;

protected:
    TweenBase() = default;
    explicit TweenBase(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}
    // The node, when it may still be set up.
    detail::TweenNode* Setup() const;
    std::shared_ptr<detail::TweenNode> node_;
    friend class Sequence;
};

// The settings every tween and sequence takes, each returning the handle so they chain. Set them
// before the first frame the tween plays, and before putting it in a sequence.
template <class Self>
class TweenOptions : public TweenBase {
public:
    Self& SetEase(Ease ease) {
        if (auto* n = Setup()) {
            n->ease = ease;
            n->curve.reset();
        }
        return Me();
    }
    // The ease with its shape: the overshoot of Back, the amplitude and period of Elastic, or the
    // number of flashes (rounded) of the flash family.
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0) {
        if (auto* n = Setup()) {
            n->ease = ease;
            n->curve.reset();
            n->easeParams.overshoot = overshootOrAmplitude;
            n->easeParams.amplitude = overshootOrAmplitude;
            n->easeParams.period = period;
            n->easeParams.flashes = std::max(1, static_cast<int>(std::lround(overshootOrAmplitude)));
        }
        return Me();
    }
    // Eases by a curve over [0, 1].
    Self& SetEase(const Curve& curve) {
        if (auto* n = Setup()) n->curve = curve;
        return Me();
    }
    Self& SetDelay(float seconds) {
        if (auto* n = Setup()) n->delay = std::max(0.0f, seconds);
        return Me();
    }
    // Plays `loops` times (-1: without end).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (auto* n = Setup()) {
            n->loops = loops < 0 ? -1 : std::max(1, loops);
            n->loopType = type;
        }
        return Me();
    }
    // Reads the duration as a speed in units (or degrees) per second.
    Self& SetSpeedBased(bool on = true) {
        if (auto* n = Setup()) n->speedBased = on;
        return Me();
    }
    // Reads the end value as an offset from the start.
    Self& SetRelative(bool on = true) {
        if (auto* n = Setup()) n->relative = on;
        return Me();
    }
    Self& SetUpdate(TweenUpdate update) {
        if (auto* n = Setup()) n->update = update;
        return Me();
    }
    Self& SetId(std::string id) {
        if (auto* n = Setup()) n->id = std::move(id);
        return Me();
    }
    template <class T>
    Self& SetTarget(const T* target) {
        if (auto* n = Setup()) n->target = TargetKey(target);
        return Me();
    }
    // Ties the tween to an object: it dies with it, and with the disabling behaviours also when the
    // object (or a component's object) stops being active.
    Self& SetLink(const Object* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
        if (auto* n = Setup()) {
            n->link = object ? object->Life() : nullptr;
            n->linkBehaviour = behaviour;
        }
        return Me();
    }
    // After the delay, before the first value is written.
    Self& OnStart(std::function<void()> fn) {
        if (auto* n = Setup()) n->onStart = std::move(fn);
        return Me();
    }
    // After every update that wrote a value.
    Self& OnUpdate(std::function<void()> fn) {
        if (auto* n = Setup()) n->onUpdate = std::move(fn);
        return Me();
    }
    // When the end is reached, by playing or by Complete; not when killed without completing.
    Self& OnComplete(std::function<void()> fn) {
        if (auto* n = Setup()) n->onComplete = std::move(fn);
        return Me();
    }
    // When the tween dies for any reason, after OnComplete if it completed. A tween tied to an
    // object that is destroyed dies while the object still exists, except when only a component is
    // destroyed: then it dies at the next update, after the component is gone.
    Self& OnKill(std::function<void()> fn) {
        if (auto* n = Setup()) n->onKill = std::move(fn);
        return Me();
    }

protected:
    using TweenBase::TweenBase;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// A handle to a tween or a delayed call.
class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : TweenOptions(std::move(node)) {}
};

// A handle to a timeline of tweens, intervals and callbacks that plays as one tween. It takes its
// parts until it first plays; nested tweens keep their own eases and loops (endless ones play once),
// and their delays count as time before them.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceNode> node);

    // Puts the tween at the end of the timeline.
    Sequence& Append(const TweenBase& tween);
    // Starts the tween together with the last thing added.
    Sequence& Join(const TweenBase& tween);
    // Puts the tween at a time; the timeline grows to hold it.
    Sequence& Insert(float at, const TweenBase& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything later by the interval.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    // The callback runs whenever the timeline passes that time.
    Sequence& InsertCallback(float at, std::function<void()> fn);

    // The sequence as a plain tween handle (to keep, or to nest in another sequence).
    operator Tween() const { return Tween(node_); }

private:
    detail::SequenceNode* Node() const;
};

}  // namespace engine
