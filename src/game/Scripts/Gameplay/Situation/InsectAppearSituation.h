#pragma once
#include "Scripts/Gameplay/Situation/SituationItemBase.h"
#include "Scripts/Gameplay/Situation/SituationTargets.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"

// Insects appear in the house; the death of the last one resolves the situation.
class InsectAppearSituation : public SituationItemBase {
public:
    engine::Ref<ISituationInsects> insect;

    void OnSituationStart() override;
    // The insects go away.
    void OnTimeOut() override;

    static void Describe(engine::Fields<InsectAppearSituation>& f);

private:
    // The run's resolution: the target's relay heard once, ended by a time-out.
    engine::Connection _resolution;
};
