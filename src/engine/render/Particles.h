#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Relay.h"
#include "engine/render/Renderer.h"

namespace engine {

// What happens to the object when its particles have all finished.
ENGINE_ENUM(ParticleStopAction, int, None, Disable, Destroy, Callback)

// A particle effect counted rather than drawn: it emits at a rate and in a burst at the start
// of each cycle, each particle lives startLifetime seconds, and at most maxParticles live.
// Once it stops emitting and its last particle dies it has stopped: onStopped is raised and the
// stop action applied.
class Particles : public Renderer {
public:
    float duration = 5;
    bool looping = true;
    bool playOnEnable = true;
    float startLifetime = 5;
    float emissionRate = 10;
    int burstCount = 0;
    int maxParticles = 1000;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;

    // Starts (or resumes) emitting; with children, the effects below it too.
    void Play(bool withChildren = true);
    // Stops emitting; the live particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Adds particles at once (within maxParticles).
    void Emit(int count);

    // Played and not yet stopped (emitting, or its last particles still living out a one-shot).
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsEmitting() const { return state_ == State::Playing && emitting_; }
    bool IsPaused() const { return state_ == State::Paused; }
    // Emitting or with particles alive.
    bool IsAlive() const { return IsEmitting() || !ages_.empty(); }
    int ParticleCount() const { return static_cast<int>(ages_.size()); }
    // Age in seconds of a live particle (oldest first), and a number no other particle of this
    // effect has had, so a drawing can give each particle its own look. 0 out of range.
    float ParticleAge(int index) const;
    uint64_t ParticleSerial(int index) const;
    // Where a live particle is in the world: it drifts from the emitter at kDriftSpeed along a
    // direction of its own in the upper half of the emitter's axes. The origin out of range.
    Vec3 ParticlePosition(int index) const;
    static constexpr float kDriftSpeed = 1.0f;
    // Drawn size (radius) at unit scale.
    static constexpr float kParticleSize = 0.15f;

    // Raised when it has stopped (after its last particle).
    Relay<Particles*> onStopped;
    // Raised when a particle touched an object; physics reports through ReportCollision.
    Relay<SceneObject*> onCollision;
    void ReportCollision(SceneObject* other) { onCollision.Invoke(other); }

    // Moves the effect on by dt seconds of its own time.
    void Simulate(float dt);

    // A camera-facing disc per live particle, fading out over its life.
    void AddUnlitGeometry(const Camera& camera, UnlitGeometry& out) const override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<Particles>& f);

private:
    enum class State { Stopped, Playing, Stopping, Paused };
    template <class Fn>
    void ForTree(bool withChildren, Fn fn);
    void Spawn(int count);
    void Finish();

    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    bool emitting_ = false;
    bool burstDue_ = false;
    double cycleTime_ = 0;
    double carry_ = 0;
    std::vector<float> ages_;
    // Particles ever spawned; they die oldest first, so the live ones are the last of them.
    uint64_t spawned_ = 0;
};

}  // namespace engine
