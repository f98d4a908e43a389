/*
 * Answers the flower situation's questions from the scene's garden and sister, and hands the wish
 * on to her controller. It keeps no state: the garden and the sister are looked up again on each
 * call.
 */
#include "Scripts/Gameplay/Situation/FamilyFlowerWish.h"

#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterWantingFlowerController.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantingManager.h"
#include "Scripts/Level/LevelNpcManager.h"
#include "engine/content/Fields.h"

namespace {
Sister* SceneSister() {
    const LevelNpcManager* npcs = LevelNpcManager::Instance();
    return npcs ? npcs->GetSister() : nullptr;
}
}  // namespace

bool FamilyFlowerWish::HasGrownPlant(PlantType type) const {
    const PlantingManager* garden = PlantingManager::Instance();
    return garden && garden->CheckHasHatchable(type);
}

bool FamilyFlowerWish::IsSisterFree() const {
    const Sister* sister = SceneSister();
    return sister && sister->CurrentBehaviorAction() == SisterAction::None;
}

void FamilyFlowerWish::WantFlower(PlantType type) {
    Sister* sister = SceneSister();
    // Either the sister or her controller may be absent; both cases end in a null wish and the
    // request is dropped.
    SisterWantingFlowerController* wish = sister ? sister->WantingFlowerController.Get() : nullptr;
    if (wish) wish->OnStartSituation(type);
}

// Empty because the component has no fields of its own to describe.
void FamilyFlowerWish::Describe(engine::Fields<FamilyFlowerWish>&) {}

ENGINE_REGISTER(FamilyFlowerWish);
