#pragma once
#include <functional>

#include "Scripts/Utils/SceneIndex.h"

class QuestConfig;

// The calls start-up makes of the panel framework, the scene loader and the HUD, in one place:
// the panel manager's set-up and the scene loader are the real ones; the HUD (show, instance
// test and its quest reward) stands in here until the HUD panel lands.
namespace panel_stand_in {

void GuiInit();
// Loads the scene asynchronously and calls onLoaded once it is active.
void LoadScene(SceneIndex scene, std::function<void()> onLoaded);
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
