/*
 * Runs particle effects as a list of ages: Simulate ages the particles, removes the expired,
 * spawns new ones and ends the effect through Finish. Only ages are stored; position and fade are
 * worked out from a particle's age and serial when asked for. This rests on ages_ staying oldest
 * first, which holds because particles are added at the end and share one lifetime.
 * RenderSystem::AfterUpdate steps each registered effect.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UnlitGeometry.h"
#include "engine/runtime/World.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Tolerance for sums of many small steps. Ten steps of 0.1 can add up to just under 1, and without
// it a particle or a cycle end would come one step late.
constexpr double kSlack = 1e-5;

// The SplitMix64 mixing step: consecutive serials come out as unrelated 64-bit values.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A direction in the upper half of the unit sphere, the same for the same seed.
Vec3 HemisphereDirection(uint64_t seed) {
    // The low 24 bits give the angle and the next 24 the height. An even spread of heights covers
    // the hemisphere evenly by area, with no crowding at the pole.
    const uint64_t h = Mix(seed);
    const float u = static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
    const float y = static_cast<float>((h >> 24) & 0xFFFFFF) / 16777216.0f;
    const float r = std::sqrt(std::max(0.0f, 1 - y * y));
    const float a = glm::two_pi<float>() * u;
    return {r * std::cos(a), y, r * std::sin(a)};
}

}  // namespace

void Particles::Describe(Fields<Particles>& f) {
    f.Inherit<Renderer>();
    f("duration", &Particles::duration)("looping", &Particles::looping)("playOnEnable", &Particles::playOnEnable);
    f("startLifetime", &Particles::startLifetime)("emissionRate", &Particles::emissionRate);
    f("burstCount", &Particles::burstCount)("maxParticles", &Particles::maxParticles);
    f("simulationSpeed", &Particles::simulationSpeed)("useUnscaledTime", &Particles::useUnscaledTime);
    f("stopAction", &Particles::stopAction);
}

template <class Fn>
void Particles::ForTree(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (Particles* p : Object().GetComponentsInChildren<Particles>()) fn(*p);
}

void Particles::Play(bool withChildren) {
    ForTree(withChildren, [](Particles& p) {
        // Play resumes a paused effect; it restarts one that was stopping or stopped.
        if (p.state_ == State::Paused) p.state_ = p.pausedFrom_;
        // Also leaves alone a one-shot that has ended its emission but still has live particles:
        // it is Playing, so it is not restarted. An effect paused while stopping falls through and
        // starts a new cycle, keeping its live particles.
        if (p.state_ == State::Playing) return;
        p.state_ = State::Playing;
        p.emitting_ = true;
        p.burstDue_ = true;
        p.cycleTime_ = 0;
        p.carry_ = 0;
    });
}

void Particles::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](Particles& p) {
        if (p.state_ == State::Stopped) {
            if (clear) p.ages_.clear();
            return;
        }
        p.emitting_ = false;
        p.state_ = State::Stopping;
        if (clear) p.ages_.clear();
        // With nothing alive there is no last particle to wait for, so onStopped is raised within
        // this call.
        if (p.ages_.empty()) p.Finish();
    });
}

void Particles::Clear(bool withChildren) {
    ForTree(withChildren, [](Particles& p) {
        p.ages_.clear();
        // An effect still emitting carries on after a clear, and a paused one stays paused; only
        // one that was waiting for its last particles ends here.
        if (p.state_ == State::Stopping || (p.state_ == State::Playing && !p.emitting_)) p.Finish();
    });
}

void Particles::Pause(bool withChildren) {
    ForTree(withChildren, [](Particles& p) {
        // A second Pause would store Paused as the state to return to, and Play would then restart
        // the effect instead of resuming it.
        if (p.state_ == State::Paused) return;
        p.pausedFrom_ = p.state_;
        p.state_ = State::Paused;
    });
}

void Particles::Emit(int count) { Spawn(count); }

void Particles::Spawn(int count) {
    // With maxParticles 1000 and 995 alive, a request for 10 adds 5. A negative count, or a limit
    // lowered below the live number, adds none.
    const int room = std::max(0, maxParticles - ParticleCount());
    const int n = std::max(0, std::min(count, room));
    ages_.insert(ages_.end(), static_cast<size_t>(n), 0.0f);
    spawned_ += static_cast<uint64_t>(n);
}

float Particles::ParticleAge(int index) const {
    return (index >= 0 && index < ParticleCount()) ? ages_[static_cast<size_t>(index)] : 0.0f;
}

uint64_t Particles::ParticleSerial(int index) const {
    if (index < 0 || index >= ParticleCount()) return 0;
    // With 12 spawned and 5 alive, indexes 0 to 4 have serials 7 to 11. A particle's index shifts
    // as older ones die, but its serial stays the same.
    return spawned_ - ages_.size() + static_cast<uint64_t>(index);
}

Vec3 Particles::ParticlePosition(int index) const {
    if (index < 0 || index >= ParticleCount()) return Vec3(0);
    const Transform& t = GetTransform();
    // The object's id goes into the upper half of the seed, so two effects at the same serial send
    // their particles different ways.
    const Vec3 dir = HemisphereDirection(ParticleSerial(index) ^ (Id() << 32));
    return t.Position() + t.Rotation() * dir * (ParticleAge(index) * kDriftSpeed);
}

void Particles::AddUnlitGeometry(const Camera& camera, UnlitGeometry& out) const {
    const Vec3 scale = GetTransform().LossyScale();
    const float size = kParticleSize * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const Vec4 tint = Tint();
    // The floor keeps the division below defined for a zero lifetime. At age 2 of 5 the fade is
    // 0.6.
    const float life = std::max(startLifetime, 1e-3f);
    for (int i = 0; i < ParticleCount(); ++i) {
        const float fade = std::clamp(1 - ParticleAge(i) / life, 0.0f, 1.0f);
        out.AddDisc(ParticlePosition(i), size, Vec4(Vec3(tint), tint.w * fade), camera);
    }
}

void Particles::Simulate(float dt) {
    if (state_ == State::Paused || dt <= 0) return;
    // Ageing comes before spawning, so particles born in this step start at age 0.
    for (float& age : ages_) age += dt;
    std::erase_if(ages_, [this](float age) { return age + kSlack >= startLifetime; });

    if (state_ == State::Playing && emitting_) {
        if (burstDue_) {
            Spawn(burstCount);
            burstDue_ = false;
        }
        // Fractions of a particle are carried over: at rate 10 and dt 0.25 the sum is 2.5, so 2
        // spawn now and 0.5 waits for the next step.
        carry_ += static_cast<double>(emissionRate) * dt;
        const int n = static_cast<int>(std::floor(carry_ + kSlack));
        carry_ -= n;
        Spawn(n);
        cycleTime_ += dt;
        if (cycleTime_ + kSlack >= duration) {
            if (looping && duration > 0) {
                // Subtracting keeps the overshoot, so cycles do not drift with the frame rate. The
                // new cycle's burst comes with the next step.
                cycleTime_ -= duration;
                burstDue_ = true;
            } else {
                // A one-shot stays Playing without emitting until its last particle dies. A
                // looping effect with zero duration ends this way too.
                emitting_ = false;
            }
        }
    }
    if ((state_ == State::Stopping || (state_ == State::Playing && !emitting_)) && ages_.empty()) Finish();
}

void Particles::Finish() {
    state_ = State::Stopped;
    emitting_ = false;
    // A listener may destroy this effect, so the reference is checked before a member is touched
    // again.
    Ref<Particles> self(this);
    onStopped.Invoke(this);
    if (!self) return;
    if (stopAction == ParticleStopAction::Disable) {
        Object().SetActive(false);
    } else if (stopAction == ParticleStopAction::Destroy) {
        Destroy(&Object());
    }
}

void Particles::OnEnable() {
    Renderer::OnEnable();
    RenderSystem::Get().particles.Add(this);
    // Starts this effect alone; effects on child objects follow their own playOnEnable.
    if (playOnEnable) Play(false);
}

void Particles::OnDisable() {
    Renderer::OnDisable();
    if (auto* sys = RenderSystem::Find()) sys->particles.Remove(this);
    // A disabled effect is gone silently: a pooled one starts afresh when it comes back.
    state_ = State::Stopped;
    // The state is reset by hand because Stop would reach Finish, which raises onStopped and
    // applies the stop action. spawned_ is kept, so serials are not reused after a return.
    emitting_ = false;
    ages_.clear();
}

ENGINE_REGISTER(Particles);

}  // namespace engine
