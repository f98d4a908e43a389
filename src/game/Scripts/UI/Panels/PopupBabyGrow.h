#pragma once
#include "Scripts/UI/UIPanelOf.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

struct ProgressMilestoneData;

// The baby's growth: in progress mode the stage being reached (and the one before it) with the
// progress towards it; in result mode the stage just reached, whose rewards are granted as it
// shows.
class PopupBabyGrow : public UIPanelOf<PopupBabyGrow, UiPanelType::PopupBabyGrow> {
public:
    engine::Ref<engine::SceneObject> progress;
    engine::Ref<engine::SceneObject> complete;
    engine::Ref<engine::SceneObject> previousStage;
    engine::Ref<engine::UiText> prevMilestoneTitle;
    engine::Ref<engine::UiImage> preMilestoneStageIcon;
    engine::Ref<engine::UiText> currentMilestoneTitle;
    engine::Ref<engine::UiImage> currentMilestoneStageIcon;
    engine::Ref<engine::UiSlider> slider;
    engine::Ref<engine::UiText> newTitle;

    void OnAppear(bool isProgress, const ProgressMilestoneData* milestone);
    void Init(bool isProgress, const ProgressMilestoneData* milestone);
    void OnDisappear() override;

    bool IsProgress() const { return _isProgress; }
    static void Describe(engine::Fields<PopupBabyGrow>& f);

private:
    using UIPanel::OnAppear;
    void InitProgress();
    void InitComplete(const ProgressMilestoneData* milestone);

    bool _isProgress = true;
};
