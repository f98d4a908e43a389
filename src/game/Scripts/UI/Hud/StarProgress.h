#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

struct ProgressMilestoneData;
class ProgressMilestonesConfig;

// The baby's growth bar on the HUD: the saved collectible progress within the current growth
// milestone, the milestone's number and "done/needed". When a gain crosses into another
// milestone the bar fills to the end, opens the baby-grow popup for the milestone just passed and
// fills again from empty. Tapping it opens the popup's progress view.
class StarProgress : public QLMonoBehaviour {
public:
    static constexpr float kProgressSeconds = 1.0f;
    static constexpr float kFillSeconds = 0.6f;
    static constexpr float kRefillSeconds = 0.5f;

    engine::Ref<engine::UiSlider> slider;
    engine::Ref<engine::UiText> milestoneIndexText;
    engine::Ref<engine::UiText> progressText;

    void OnEnable() override;
    void OnDisable() override;
    // Shows the saved progress at once.
    void Init();
    // The milestone's number: its position + 1, or the number of milestones past the last.
    void UpdateIndex();
    void OnStarCollected();
    // The bar: the baby-grow popup's progress view.
    void ShowBabyProgress();

    const ProgressMilestoneData* CurrentMilestone() const { return _currentMilestone; }
    static void Describe(engine::Fields<StarProgress>& f);

private:
    const ProgressMilestonesConfig* Config();
    // The milestone the saved progress is in (null past all), with the progress within it.
    const ProgressMilestoneData* Current(int& progress);
    static float Fraction(const ProgressMilestoneData* m, int progress);
    void SetProgressText(const ProgressMilestoneData* m, int progress);
    engine::Tween FillTo(float end, float duration);
    void StopTweens();

    const ProgressMilestoneData* _currentMilestone = nullptr;
    engine::Tween _fill;
    engine::Sequence _restart;
};
