#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Rewards/RewardData.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

struct LevelProgressMilestoneData;

// A milestone's cell in the level-progress list: its total stars, reward, and whether it is
// locked, being filled, claimable or claimed. The claim button grants the reward once.
class LevelProgressCellView : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiImage> rewardIcon;
    engine::Ref<engine::SceneObject> locked;
    engine::Ref<engine::SceneObject> claimed;
    engine::Ref<engine::SceneObject> claimButton;
    engine::Ref<engine::UiSlider> progress;
    engine::Ref<engine::SceneObject> home;
    engine::Ref<engine::UiText> starRequiredText;
    engine::Ref<engine::UiText> descriptionText;

    void SetData(const LevelProgressMilestoneData& data);
    // The claim button: grants the reward unless the milestone was claimed already.
    void ClaimReward();
    int MilestoneIndex() const { return _milestoneIndex; }

    static void Describe(engine::Fields<LevelProgressCellView>& f);

private:
    void ShowClaimed();

    int _milestoneIndex = 0;
    RewardData _rewardData;
};
