/*
 * Runs the train's flat battery as a situation: it can trigger only with a train that is not yet
 * low, starting it puts the train into its situation, and a time-out charges it.
 */
#include "Scripts/Gameplay/Situation/ChangeTrainBatterySituation.h"

#include "engine/content/Fields.h"
#include "engine/core/TypeRegistry.h"

bool ChangeTrainBatterySituation::CanTrigger() {
    return SituationItemBase::CanTrigger() && train && !train->NeedsCharging();
}

void ChangeTrainBatterySituation::OnSituationStart() {
    SituationItemBase::OnSituationStart();
    if (train) train->StartSituation();
}

void ChangeTrainBatterySituation::OnTimeOut() {
    SituationItemBase::OnTimeOut();
    // Charging here matters for later runs, as CanTrigger refuses a train that still needs
    // charging.
    if (train) train->GetCharged();
}

void ChangeTrainBatterySituation::Describe(engine::Fields<ChangeTrainBatterySituation>& f) {
    f.Inherit<SituationItemBase>();
    f("train", &ChangeTrainBatterySituation::train);
}

ENGINE_REGISTER(ChangeTrainBatterySituation);
