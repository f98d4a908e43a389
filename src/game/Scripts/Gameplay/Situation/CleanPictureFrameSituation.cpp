#include "Scripts/Gameplay/Situation/CleanPictureFrameSituation.h"

#include "engine/content/Fields.h"
#include "engine/core/TypeRegistry.h"

void CleanPictureFrameSituation::OnSituationStart() {
    SituationItemBase::OnSituationStart();
    if (!pictureFrame) return;
    // One listener per run, whatever ended the last one.
    _resolution.Disconnect();
    _resolution =
        pictureFrame->OnClean().ConnectOnce(static_cast<SituationItemBase*>(this), &SituationItemBase::OnComplete);
    pictureFrame->StartSituation();
}

void CleanPictureFrameSituation::OnTimeOut() {
    SituationItemBase::OnTimeOut();
    if (!pictureFrame) return;
    // A clean that never came must not resolve a later run.
    _resolution.Disconnect();
    pictureFrame->ClearSituation();
}

void CleanPictureFrameSituation::Describe(engine::Fields<CleanPictureFrameSituation>& f) {
    f.Inherit<SituationItemBase>();
    f("pictureFrame", &CleanPictureFrameSituation::pictureFrame);
}

ENGINE_REGISTER(CleanPictureFrameSituation);
