#pragma once
#include <vector>

#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"
#include "engine/anim/AnimationClip.h"

// A pet's gestures: its idle actions on the action layer, one of them at random when it idles.
class PetAnimation : public CharacterAnimationBase {
public:
    std::vector<engine::ClipTransition> actionsAnims;

    int ActionCount() const { return static_cast<int>(actionsAnims.size()); }
    // One of the idle actions, chosen uniformly, ending by itself; nothing without any.
    void PlayRandomAction();

    static void Describe(engine::Fields<PetAnimation>& f);
};
