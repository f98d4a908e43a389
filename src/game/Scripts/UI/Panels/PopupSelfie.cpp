/*
 * Passes the pose and capture buttons on to the selfie controller handed over on opening, and ends
 * selfie mode through it when the panel disappears.
 */
#include "Scripts/UI/Panels/PopupSelfie.h"

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/SelfieConfig.h"
#include "Scripts/Gameplay/Player/PlayerSelfieController.h"
#include "engine/content/Fields.h"

void PopupSelfie::OnAppear(PlayerSelfieController* selfieController) {
    UIPanel::OnAppear();
    _controller = selfieController;
}

void PopupSelfie::SelectPose(int poseIndex) {
    ConfigManager* cfg = ConfigManager::Instance();
    const SelfieConfig* selfie = cfg && cfg->gameCfg ? cfg->gameCfg->selfieConfig : nullptr;
    // With 3 poses, 0 to 2 pass and -1 or 3 is ignored; a missing configuration or controller
    // likewise leaves the pose as it is.
    if (!selfie || !_controller || poseIndex < 0 || static_cast<size_t>(poseIndex) >= selfie->poses.size()) return;
    _controller->ChangePose(selfie->poses[static_cast<size_t>(poseIndex)]);
}

void PopupSelfie::Capture() {
    if (_controller) _controller->Capture();
    Close();
}

void PopupSelfie::OnDisappear() {
    UIPanel::OnDisappear();
    // The controller is forgotten after EndSelfie, so a second disappearance without a new
    // OnAppear does not end the mode again.
    if (PlayerSelfieController* controller = _controller.Get()) controller->EndSelfie();
    _controller = nullptr;
}

void PopupSelfie::Describe(engine::Fields<PopupSelfie>& f) {
    f.Inherit<UIPanel>();
    f.Method("SelectPose", &PopupSelfie::SelectPose);
    f.Method("Capture", &PopupSelfie::Capture);
}

ENGINE_REGISTER(PopupSelfie);
