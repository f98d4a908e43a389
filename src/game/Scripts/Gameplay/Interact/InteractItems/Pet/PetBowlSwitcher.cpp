#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowlSwitcher.h"

#include "engine/content/Fields.h"

void PetBowlSwitcher::Describe(engine::Fields<PetBowlSwitcher>&) {}

ENGINE_REGISTER(PetBowlSwitcher);
