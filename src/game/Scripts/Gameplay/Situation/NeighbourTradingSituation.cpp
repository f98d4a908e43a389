/*
 * Lets the neighbour woman ask for a plant that is ripe in the garden. The trigger check does more
 * than answer: it stores the plant it found, and the start later hands that plant to her trading
 * controller. So CanTrigger or CheckPlant has to run before the start, or the wish is still None.
 */
#include "Scripts/Gameplay/Situation/NeighbourTradingSituation.h"

#include "Scripts/Gameplay/Interact/Human/Neighbour/Neighbour.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourTradingController.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantingManager.h"
#include "Scripts/Level/LevelNpcManager.h"
#include "engine/content/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace {
Neighbour* TheWoman() {
    LevelNpcManager* npcs = LevelNpcManager::Instance();
    return npcs ? npcs->NeighbourWoman() : nullptr;
}
}  // namespace

bool NeighbourTradingSituation::CanTrigger() {
    return SituationItemBase::CanTrigger() && CheckPlant() && CheckNeighbour();
}

bool NeighbourTradingSituation::CheckPlant() {
    PlantingManager* garden = PlantingManager::Instance();
    for (PlantType type : plants) {
        if (garden->CheckHasHatchable(type)) {
            // With plants A and B listed and only B ripe, B is stored. When none is ripe, the
            // earlier wish is left as it was.
            _wantedPlant = type;
            return true;
        }
    }
    return false;
}

bool NeighbourTradingSituation::CheckNeighbour() const {
    const Neighbour* woman = TheWoman();
    return woman && woman->CurrentBehaviorAction() == NeighbourAction::None;
}

void NeighbourTradingSituation::OnSituationStart() {
    SituationItemBase::OnSituationStart();
    Neighbour* woman = TheWoman();
    if (NeighbourTradingController* trading = woman ? woman->TradingController.Get() : nullptr) {
        trading->OnStartSituation(_wantedPlant);
    }
}

void NeighbourTradingSituation::Describe(engine::Fields<NeighbourTradingSituation>& f) {
    f.Inherit<SituationItemBase>();
    f("plants", &NeighbourTradingSituation::plants);
}

ENGINE_REGISTER(NeighbourTradingSituation);
