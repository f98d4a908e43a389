/*
 * Finds a character's plates by id, then shows them with a dish or hides them as a set. While
 * enabled, the table also listens for bought special dishes and reaches the father through the
 * level's NPC manager, restarting his meal or clearing his plates.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/EatingTable.h"

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Interact/Human/Father/Father.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherEatingController.h"
#include "Scripts/Level/LevelNpcManager.h"
#include "engine/content/Fields.h"

void EatingPlate::Describe(engine::Fields<EatingPlate>&) {}

ENGINE_REGISTER(EatingPlate);

void EatingPlateSet::Describe(engine::Fields<EatingPlateSet>& f) { f("plates", &EatingPlateSet::plates); }

void EatingTable::SetUpDishForCharacter(CharacterId id, DishConfig* dish) {
    const EatingPlateSet* set = platesByCharacter.Find(id);
    if (!set) return;
    // Empty references are skipped, so a set of two plates with one missing still shows the other.
    for (const engine::Ref<EatingPlate>& plate : set->plates) {
        if (EatingPlate* p = plate.Get()) {
            p->Object().SetActive(true);
            p->DisplayDish(dish);
        }
    }
}

void EatingTable::ClearDishForCharacter(CharacterId id) {
    const EatingPlateSet* set = platesByCharacter.Find(id);
    if (!set) return;
    for (const engine::Ref<EatingPlate>& plate : set->plates) {
        if (EatingPlate* p = plate.Get()) p->Object().SetActive(false);
    }
}

void EatingTable::ServeSpecialDish(SpecialDish) {
    LevelNpcManager* npcs = LevelNpcManager::Instance();
    Father* father = npcs ? npcs->GetFather() : nullptr;
    // He may have left the level (his waving goodbye takes him away).
    if (!father) return;
    FatherEatingController* eating = father->EatingController.Get();
    // A missing eating controller counts as not eating, so the plates are cleared then too.
    if (eating && eating->IsEating()) {
        eating->RestartEating();
    } else {
        ClearDishForCharacter(CharacterId::Father);
    }
}

// Runs the dictionary's step after loading, ahead of the lookups by character.
void EatingTable::OnCreate() { platesByCharacter.OnAfterDeserialize(); }

void EatingTable::OnEnable() {
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->OnGetSpecialDish, &EatingTable::ServeSpecialDish);
}

void EatingTable::Describe(engine::Fields<EatingTable>& f) {
    f("platesByCharacter", &EatingTable::platesByCharacter);
}

ENGINE_REGISTER(EatingTable);
