/*
 * Plays one randomly chosen gesture clip through the action call it gets from its base class, and
 * lists the clips as a scene field.
 */
#include "Scripts/Gameplay/Interact/BasicPet/PetAnimation.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

void PetAnimation::PlayRandomAction() {
    if (actionsAnims.empty()) return;
    Action(actionsAnims[static_cast<size_t>(engine::Random::Global().Range(0, ActionCount()))], true);
}

void PetAnimation::Describe(engine::Fields<PetAnimation>& f) {
    f.Inherit<CharacterAnimationBase>();
    f("actionsAnims", &PetAnimation::actionsAnims);
}

ENGINE_REGISTER(PetAnimation);
