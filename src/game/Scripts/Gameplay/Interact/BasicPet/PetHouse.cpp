#include "Scripts/Gameplay/Interact/BasicPet/PetHouse.h"

#include "engine/content/Fields.h"

void PetHouse::Describe(engine::Fields<PetHouse>&) {}

ENGINE_REGISTER(PetHouse);
