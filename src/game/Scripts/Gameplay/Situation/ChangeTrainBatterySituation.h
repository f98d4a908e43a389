#pragma once
#include "Scripts/Gameplay/Situation/SituationItemBase.h"
#include "Scripts/Gameplay/Situation/SituationTargets.h"
#include "engine/core/Object.h"

// The toy train runs out of battery; its recharge (a quest step of the train) resolves it
// through a scene event calling OnComplete.
class ChangeTrainBatterySituation : public SituationItemBase {
public:
    engine::Ref<ISituationTrain> train;

    // Not while the train already needs charging.
    bool CanTrigger() override;
    void OnSituationStart() override;
    // The train is charged again.
    void OnTimeOut() override;

    static void Describe(engine::Fields<ChangeTrainBatterySituation>& f);
};
