/*
 * Takes the player into the clothes popup and back out again. Open switches off the hand model and
 * interaction at once, while Close gives them back through a callback handed to the camera. Open
 * never calls Close itself, so whoever opens the view has to close it, or the player stays without
 * hands.
 */
#include "Scripts/Gameplay/Interact/Human/ChangeClothesView.h"

#include "Scripts/Gameplay/Controllers/CamController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Player/PlayerModelController.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/UI/Panels/PopupChangeClothes.h"

namespace ChangeClothesView {

void Open(InteractData* interactData, engine::VirtualCamera* camera, CharacterId who, std::function<void()> onEnd) {
    if (CamController* cams = CamController::Instance(); cams && camera) cams->SetVCamActive(camera, kCameraBlendTime);
    if (Player* player = interactData ? interactData->GetPlayer() : nullptr) {
        if (PlayerModelController* model = player->ModelController.Get()) model->HideHandModel();
        if (PlayerInteract* hands = player->Interact.Get()) hands->SetCanInteract(false);
    }
    // One callback serves both of the popup's outcomes, so the caller is told of the end but not
    // of which one it was.
    PopupChangeClothes::Show(who, onEnd, onEnd);
}

void Close(InteractData* interactData) {
    Player* player = interactData ? interactData->GetPlayer() : nullptr;
    if (player) {
        if (PlayerMovement* movement = player->Movement.Get())
            movement->ChangeCamLocation(VCamLocation::Default, kCamLocationTime, false);
    }
    // The callback can run after this function has returned, so it keeps a Ref and checks it again
    // instead of holding the raw pointer.
    const engine::Ref<Player> who = player;
    auto restore = [who] {
        Player* p = who.Get();
        if (!p) return;
        if (PlayerModelController* model = p->ModelController.Get()) model->ShowHandModel();
        if (PlayerInteract* hands = p->Interact.Get()) hands->SetCanInteract(true);
    };
    if (CamController* cams = CamController::Instance()) {
        cams->SetActivePlayerVCamWithCallBack(restore, kCameraBlendTime);
    } else {
        // With no camera controller there is no blend to wait for, so the hands come back now.
        restore();
    }
}

}  // namespace ChangeClothesView
