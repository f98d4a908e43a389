#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

class LevelProgressGroupConfig;
class LevelProgressMilestoneConfig;

// The HUD's level-progress button: how far the stars have filled the current star milestone, the
// milestone's number, and a dot while a reached milestone's reward waits to be claimed. A gain
// that completes a milestone fills the bar to the end, shows the next number and fills again from
// empty. Tapping it opens the level-progress popup.
class LevelProgressButton : public QLMonoBehaviour {
public:
    static constexpr float kProgressSeconds = 0.4f;
    static constexpr float kFillSeconds = 0.2f;

    engine::Ref<engine::UiText> levelText;
    engine::Ref<engine::UiSlider> slider;
    engine::Ref<engine::SceneObject> notif;

    void OnEnable() override;
    void OnDisable() override;
    // Shows the milestone the saved stars are in; animated unless `instant`.
    void UpdateProgress(bool instant);
    // The dot: on while some milestone below the current one is unclaimed.
    void UpdateNotif();
    // The button: opens the level-progress popup.
    void ShowLevelProgress();
    void OnStarCollected();

    static void Describe(engine::Fields<LevelProgressButton>& f);

private:
    const LevelProgressGroupConfig* Group();
    void SetLevel(int number);
    engine::Tween FillTo(float end, float duration);
    void StopTweens();

    const LevelProgressMilestoneConfig* _oldMilestone = nullptr;
    engine::Tween _fill;
    engine::Sequence _restart;
};
