#pragma once
#include "Scripts/Gameplay/Situation/SituationItemBase.h"
#include "Scripts/Gameplay/Situation/SituationTargets.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"

// A picture frame gets dirty; picking it up cleans it and resolves the situation.
class CleanPictureFrameSituation : public SituationItemBase {
public:
    engine::Ref<ISituationPictureFrame> pictureFrame;

    void OnSituationStart() override;
    // The frame is clean again.
    void OnTimeOut() override;

    static void Describe(engine::Fields<CleanPictureFrameSituation>& f);

private:
    // The run's resolution: the target's relay heard once, ended by a time-out.
    engine::Connection _resolution;
};
