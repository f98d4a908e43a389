#pragma once
class QuestConfig;

// The HUD as start-up and the rewards see it (show, instance test and its quest reward), in one
// place until the HUD panel lands.
namespace panel_stand_in {

// Shows the HUD, which pays each completed quest's money and quest stars.
void ShowPlayScreen();
// The HUD is up (PlayScreen has an instance).
bool PlayScreenShown();
// The HUD's quest reward: the quest's money and the configured quest stars, through the claim
// effects, for a quest whose money reward is at least 1.
void PayQuestReward(QuestConfig* questConfig);
// Tests take the HUD down or put it up.
void SetPlayScreenShown(bool shown);

}  // namespace panel_stand_in
