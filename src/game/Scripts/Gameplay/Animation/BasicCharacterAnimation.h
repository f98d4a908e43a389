#pragma once
#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"

// A character's animation with nothing beyond the shared actions.
class BasicCharacterAnimation : public CharacterAnimationBase {
public:
    static void Describe(engine::Fields<BasicCharacterAnimation>& f);
};
