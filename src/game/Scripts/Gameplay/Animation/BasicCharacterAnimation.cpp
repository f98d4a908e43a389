/*
 * Registers a concrete character type that adds no fields to the shared base.
 */
#include "Scripts/Gameplay/Animation/BasicCharacterAnimation.h"

#include "engine/content/Fields.h"

void BasicCharacterAnimation::Describe(engine::Fields<BasicCharacterAnimation>& f) {
    f.Inherit<CharacterAnimationBase>();
}

ENGINE_REGISTER(BasicCharacterAnimation);
