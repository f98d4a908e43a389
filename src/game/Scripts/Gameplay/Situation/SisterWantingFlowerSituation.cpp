/*
 * Picks a plant during the trigger check and, on a start, hands it to `family` as the wish, so
 * `_wantedPlant` carries the choice from CanTrigger to OnSituationStart.
 */
#include "Scripts/Gameplay/Situation/SisterWantingFlowerSituation.h"

#include "engine/content/Fields.h"
#include "engine/core/TypeRegistry.h"

bool SisterWantingFlowerSituation::CanTrigger() {
    // When the cap or the roll says no, CheckPlant is not reached and `_wantedPlant` stays as it
    // was.
    return SituationItemBase::CanTrigger() && CheckPlant() && CheckSister();
}

bool SisterWantingFlowerSituation::CheckPlant() {
    if (!family) return false;
    for (PlantType type : plants) {
        if (family->HasGrownPlant(type)) {
            _wantedPlant = type;
            return true;
        }
    }
    return false;
}

bool SisterWantingFlowerSituation::CheckSister() const { return family && family->IsSisterFree(); }

void SisterWantingFlowerSituation::OnSituationStart() {
    SituationItemBase::OnSituationStart();
    if (family) family->WantFlower(_wantedPlant);
}

void SisterWantingFlowerSituation::Describe(engine::Fields<SisterWantingFlowerSituation>& f) {
    f.Inherit<SituationItemBase>();
    f("plants", &SisterWantingFlowerSituation::plants)("family", &SisterWantingFlowerSituation::family);
}

ENGINE_REGISTER(SisterWantingFlowerSituation);
