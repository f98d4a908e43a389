#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowl.h"

#include "engine/content/Fields.h"

void PetBowl::Describe(engine::Fields<PetBowl>&) {}

ENGINE_REGISTER(PetBowl);
