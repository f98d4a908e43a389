#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/UI/Rewards/CountingText.h"
#include "engine/ui/UiText.h"

// The HUD's star counter and level label: counts to the saved stars less those still flying in,
// over 0.2 s, whenever stars are collected.
class StarTween : public QLMonoBehaviour {
public:
    static constexpr float kDuration = 0.2f;

    engine::Ref<engine::UiText> starText;
    engine::Ref<engine::UiText> levelText;

    int CurrentStar() const { return _count.Value(); }
    int TargetStar();
    // The current level-progress milestone's index + 1, or the number of milestones past them all.
    int LevelLabel();

    void OnEnable() override;
    void OnDisable() override;
    void HandleStarCollected();

    static void Describe(engine::Fields<StarTween>& f);

private:
    void RefreshLevel();

    CountingText _count{starText};
};
