#pragma once
#include <functional>
#include <string>

#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"

// A neighbour's gestures. They play on the action layer, which is limited to the upper body
// (`hitMask`), so the legs go on walking or running under an angry shake or a slap.
class NeighbourAnimation : public CharacterAnimationBase {
public:
    // The animator of the model, for "IdleIndex".
    engine::Ref<engine::Animator> animator;
    engine::ClipTransition angry;
    engine::ClipTransition attack;
    engine::ClipTransition holdBasket;
    engine::ClipTransition hitAnim;
    // The joint the hit layer's poses are limited to, with everything under it.
    std::string hitMask;
    // How many idle poses "IdleIndex" chooses among.
    int numberOfIdleAnimation = 1;

    // The hit clip on the hit layer, fading in over 0.2 s; the layer fades out over 0.2 s when it ends.
    void Hit();
    // The angry clip, ending by itself and then calling onComplete (may be empty).
    void Angry(std::function<void()> onComplete);
    // The slap, ending by itself.
    void Attack();
    // Holding the basket until ended.
    void HoldBasket();
    // "IdleIndex" to a whole number drawn from 0 up to numberOfIdleAnimation.
    void RandomIdle();

    engine::ClipLayer* HitLayer() const { return ActionLayer(); }

    // The base set-up, then the mask on the hit layer.
    void OnCreate() override;
    static void Describe(engine::Fields<NeighbourAnimation>& f);
};
