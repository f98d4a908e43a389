/*
 * Relays the hub's pet-unlock announcement to one house: enabling subscribes, and only an
 * announcement of the listener's own kind reaches the house. A repeated announcement changes
 * nothing, since Unlock returns at once on an unlocked house.
 */
#include "Scripts/Gameplay/Interact/BasicPet/PetUnlockListener.h"

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetHouse.h"
#include "engine/content/Fields.h"

void PetUnlockListener::OnEnable() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
        ListenWhileEnabled(hub->onUnlockPet, &PetUnlockListener::HandleUnlockPet);
    }
}

void PetUnlockListener::HandleUnlockPet(PetType type) {
    if (type != petType) return;
    if (PetHouse* house = petHouse.Get()) house->Unlock();
}

void PetUnlockListener::Describe(engine::Fields<PetUnlockListener>& f) {
    f("petType", &PetUnlockListener::petType)("petHouse", &PetUnlockListener::petHouse);
}

ENGINE_REGISTER(PetUnlockListener);
