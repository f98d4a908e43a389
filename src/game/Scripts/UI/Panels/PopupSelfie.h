#pragma once
#include "Scripts/UI/UIPanelOf.h"

class PlayerSelfieController;

// The camera screen of selfie mode, in its least form: a button per pose of the selfie
// configuration, which the mother strikes, and the capture button, which takes the picture and
// closes the popup. Closing it ends selfie mode.
class PopupSelfie : public UIPanelOf<PopupSelfie, UiPanelType::PopupSelfie> {
public:
    void OnAppear(PlayerSelfieController* selfieController);
    // A pose button: the pose of that index in the selfie configuration; nothing for another index.
    void SelectPose(int poseIndex);
    // The capture button.
    void Capture();
    void OnDisappear() override;

    PlayerSelfieController* Controller() const { return _controller.Get(); }

    static void Describe(engine::Fields<PopupSelfie>& f);

private:
    using UIPanel::OnAppear;
    engine::Ref<PlayerSelfieController> _controller;
};
