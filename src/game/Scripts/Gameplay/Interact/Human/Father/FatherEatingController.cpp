/*
 * Places the family's shared meal at the father's eating point in the house, the same point his
 * coffee break uses; without a house there is no point.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherEatingController.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "engine/content/Fields.h"

NpcActionPoint* FatherEatingController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->FatherEatingPoint.Get() : nullptr;
}

void FatherEatingController::Describe(engine::Fields<FatherEatingController>& f) {
    f.Inherit<FamilyEatingController<FatherInteractController>>();
}

ENGINE_REGISTER(FatherEatingController);
