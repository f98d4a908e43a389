/*
 * Plays a neighbour's gestures on the masked action layer and picks his idle pose on the animator.
 * Hit works on the layer directly with its own fades, while the other gestures go through the
 * base's Action. HitLayer is the action layer itself, so hits and gestures compete for it.
 */
#include "Scripts/Gameplay/Animation/NeighbourAnimation.h"

#include "Scripts/Utils/AnimatorParam.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"

namespace {
constexpr float kHitFade = 0.2f;
}  // namespace

void NeighbourAnimation::OnCreate() {
    // The base goes first because it may still have to find the clip player; without one HitLayer
    // is null and no mask is set.
    CharacterAnimationBase::OnCreate();
    if (engine::ClipLayer* layer = HitLayer()) layer->mask = hitMask;
}

void NeighbourAnimation::Hit() {
    engine::ClipLayer* layer = HitLayer();
    if (!layer || !hitAnim.IsValid()) return;
    auto state = layer->Play(hitAnim.clip, kHitFade, engine::FadeMode::FixedSpeed);
    // Play was given the bare clip, so the transition's speed has to be carried over by hand.
    state->speed = hitAnim.speed;
    state->onEnd = [self = engine::Ref<NeighbourAnimation>(this)] {
        if (!self) return;
        // Fades the layer without EndAction, so a finished hit does not raise onEndAction.
        if (engine::ClipLayer* hit = self->HitLayer()) hit->StartFade(0, kHitFade, engine::FadeMode::FixedDuration);
    };
}

void NeighbourAnimation::Angry(std::function<void()> onComplete) {
    // This replaces the default end, so it calls EndAction itself; onEndAction listeners therefore
    // run before onComplete.
    Action(angry, true, [self = engine::Ref<NeighbourAnimation>(this), onComplete = std::move(onComplete)] {
        if (self) self->EndAction();
        if (onComplete) onComplete();
    });
}

void NeighbourAnimation::Attack() { Action(attack, true); }

void NeighbourAnimation::HoldBasket() { Action(holdBasket, false); }

void NeighbourAnimation::RandomIdle() {
    const int index = engine::Random::Global().Range(0, numberOfIdleAnimation);
    if (engine::Animator* a = animator.Get()) a->SetFloat(AnimatorParam::IdleIndex, static_cast<float>(index));
}

void NeighbourAnimation::Describe(engine::Fields<NeighbourAnimation>& f) {
    f.Inherit<CharacterAnimationBase>();
    f("animator", &NeighbourAnimation::animator)("angry", &NeighbourAnimation::angry);
    f("attack", &NeighbourAnimation::attack)("holdBasket", &NeighbourAnimation::holdBasket);
    f("hitAnim", &NeighbourAnimation::hitAnim)("hitMask", &NeighbourAnimation::hitMask);
    f("numberOfIdleAnimation", &NeighbourAnimation::numberOfIdleAnimation);
    f.Method("Hit", &NeighbourAnimation::Hit);
}

ENGINE_REGISTER(NeighbourAnimation);
