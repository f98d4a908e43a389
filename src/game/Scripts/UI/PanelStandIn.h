#pragma once
#include <functional>

#include "Scripts/Utils/SceneIndex.h"

// The few calls start-up makes of the panel framework and the scene loader, kept in one place
// until those land: the panel manager's set-up, the HUD's show and instance test, and the
// loading screen's scene load.
namespace panel_stand_in {

void GuiInit();
// Loads the scene asynchronously and calls onLoaded once it is active.
void LoadScene(SceneIndex scene, std::function<void()> onLoaded);
void ShowPlayScreen();
// The HUD is up (PlayScreen has an instance).
bool PlayScreenShown();
// Tests take the HUD down or put it up.
void SetPlayScreenShown(bool shown);

}  // namespace panel_stand_in
