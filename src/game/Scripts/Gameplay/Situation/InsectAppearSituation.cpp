/*
 * Starts the insects and completes the situation when their relay reports the last death; a
 * time-out drops that listener and clears the insects.
 */
#include "Scripts/Gameplay/Situation/InsectAppearSituation.h"

#include "engine/content/Fields.h"
#include "engine/core/TypeRegistry.h"

void InsectAppearSituation::OnSituationStart() {
    SituationItemBase::OnSituationStart();
    if (!insect) return;
    insect->StartSituation();
    // One listener per run, whatever ended the last one.
    _resolution.Disconnect();
    _resolution =
        insect->OnAllInsectDie().ConnectOnce(static_cast<SituationItemBase*>(this), &SituationItemBase::OnComplete);
}

void InsectAppearSituation::OnTimeOut() {
    SituationItemBase::OnTimeOut();
    if (!insect) return;
    // Disconnected before the insects are cleared, so a relay raised by the clearing could not
    // complete a run that has already timed out.
    _resolution.Disconnect();
    insect->ClearSituation();
}

void InsectAppearSituation::Describe(engine::Fields<InsectAppearSituation>& f) {
    f.Inherit<SituationItemBase>();
    f("insect", &InsectAppearSituation::insect);
}

ENGINE_REGISTER(InsectAppearSituation);
