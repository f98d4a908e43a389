#include "Scripts/Gameplay/Situation/InsectAppearSituation.h"

#include "engine/content/Fields.h"
#include "engine/core/TypeRegistry.h"

void InsectAppearSituation::OnSituationStart() {
    SituationItemBase::OnSituationStart();
    if (!insect) return;
    insect->StartSituation();
    insect->OnAllInsectDie().AddOnce(static_cast<SituationItemBase*>(this), &SituationItemBase::OnComplete);
}

void InsectAppearSituation::OnTimeOut() {
    SituationItemBase::OnTimeOut();
    if (!insect) return;
    insect->OnAllInsectDie().Remove(static_cast<SituationItemBase*>(this), &SituationItemBase::OnComplete);
    insect->ClearSituation();
}

void InsectAppearSituation::Describe(engine::Fields<InsectAppearSituation>& f) {
    f.Inherit<SituationItemBase>();
    f("insect", &InsectAppearSituation::insect);
}

ENGINE_REGISTER(InsectAppearSituation);
