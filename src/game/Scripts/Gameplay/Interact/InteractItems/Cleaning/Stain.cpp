/*
 * Lists a low-lying stain for the robot cleaner when it starts, and takes it off the list when it
 * is cleaned or destroyed.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/Stain.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

void Stain::OnStart() {
    dirtValue = StartDirt;
    // The height limit itself is excluded: a stain at 0.04 can join, one at 0.05 cannot.
    if (!canBeCleanByRobot || GetTransform().Position().y >= FloorHeight || !HouseManager::HasInstance()) return;
    addedToHouseCleanables = true;
    HouseManager::Instance()->AddCleanable(this);
}

void Stain::GetCleaned() {
    // Listeners are told first, before the stain leaves the list or its object is destroyed.
    onGetCleaned.Invoke(this);
    LeaveHouseCleanables();
    if (autoDestroy) engine::Destroy(&Object());
}

void Stain::OnDestroy() { LeaveHouseCleanables(); }

void Stain::LeaveHouseCleanables() {
    // Also when someone else listed it.
    addedToHouseCleanables = false;
    // With autoDestroy set this runs twice, once from GetCleaned and once from OnDestroy.
    if (HouseManager::HasInstance()) HouseManager::Instance()->RemoveCleanable(this);
}

void Stain::Describe(engine::Fields<Stain>& f) {
    f("autoDestroy", &Stain::autoDestroy)("canBeCleanByRobot", &Stain::canBeCleanByRobot);
    f("onGetCleaned", &Stain::onGetCleaned);
    f.Method("GetCleaned", &Stain::GetCleaned);
}

ENGINE_REGISTER(Stain);
