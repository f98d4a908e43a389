/*
 * Switches the view by disabling every known virtual camera and enabling the wanted one, which
 * leaves the blend to the brain. Both public ways in go through Activate, which also adds new
 * cameras to _vCams, so that the next switch can turn them off. The first-person camera is toggled
 * apart from this.
 */
#include "Scripts/Gameplay/Controllers/CamController.h"

#include <algorithm>

#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

void CamController::OnStart() {
    // Listed although it was never activated here, so that the first switch to another camera
    // turns it off.
    if (playerCam && !Knows(playerCam.Get())) _vCams.push_back(playerCam);
}

bool CamController::Knows(const engine::VirtualCamera* vCam) const {
    return std::any_of(_vCams.begin(), _vCams.end(), [vCam](const auto& known) { return known.Get() == vCam; });
}

void CamController::Activate(engine::VirtualCamera* vCam) {
    if (!vCam) return;
    // Off first, then on: the brain blends from the one that was live.
    for (const auto& known : _vCams) {
        if (known) known->SetEnabled(false);
    }
    vCam->SetEnabled(true);
    // A camera left out of the list would stay enabled after the next switch.
    if (!Knows(vCam)) _vCams.push_back(vCam);
}

void CamController::SetVCamActive(engine::VirtualCamera* vCam, float blendTime) {
    // This stays on the brain, so a later SetVCamActiveWithCallback blends with the time set here.
    if (brain) brain->defaultBlend = engine::CameraBlend{engine::BlendStyle::EaseInOut, blendTime};
    Activate(vCam);
}

void CamController::SetVCamActiveWithCallback(engine::VirtualCamera* vCam, std::function<void()> cb, float changeTime) {
    Activate(vCam);
    // The wait is changeTime whatever the blend takes, and it runs even when vCam was null and the
    // view did not change.
    engine::StartRoutine(this, CallAfter(std::move(cb), changeTime));
}

engine::Routine CamController::CallAfter(std::function<void()> cb, float changeTime) {
    co_await Yielders::Get(changeTime);
    if (cb) cb();
}

void CamController::SetActivePlayerVCam() { SetVCamActive(playerCam.Get(), DefaultBlendTime); }

void CamController::SetActivePlayerVCamWithCallBack(std::function<void()> cb, float changeTime) {
    SetVCamActiveWithCallback(playerCam.Get(), std::move(cb), changeTime);
}

void CamController::SetFPVCamActive(bool active) {
    if (fpvCam) fpvCam->SetEnabled(active);
}

void CamController::Describe(engine::Fields<CamController>& f) {
    f("brain", &CamController::brain)("playerCam", &CamController::playerCam)("fpvCam", &CamController::fpvCam);
    f.Method("SetActivePlayerVCam", &CamController::SetActivePlayerVCam);
    f.Method("SetFPVCamActive", &CamController::SetFPVCamActive);
}

ENGINE_REGISTER(CamController);
