#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/Stain.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "engine/content/Fields.h"

void Stain::GetCleaned() {
    _isClean = true;
    if (HouseManager::HasInstance()) HouseManager::Instance()->RemoveCleanable(this);
}

void Stain::Describe(engine::Fields<Stain>&) {}

ENGINE_REGISTER(Stain);
