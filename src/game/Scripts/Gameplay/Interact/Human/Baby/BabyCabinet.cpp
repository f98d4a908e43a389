/*
 * Runs the dressing of a baby put into the cabinet, from locking the player's hands to giving them
 * back. OnBabyGetIn locks them, schedules the camera turn and opens the popup; both popup
 * callbacks lead to ChangeBabyClothesComplete, which blends the view back and unlocks the hands at
 * the end. The two halves share _cameraCrt, so closing the popup can cancel a turn that has not
 * begun.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyCabinet.h"

#include "Scripts/Data/CharacterId.h"
#include "Scripts/Gameplay/Controllers/CamController.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/UI/Panels/PopupChangeClothes.h"
#include "engine/content/Fields.h"

// Prefers the player of the last interaction and falls back to the global one, so it also works
// before any Interact; the result can still be null.
Player* BabyCabinet::ThePlayer() const {
    if (Player* player = _interactData ? _interactData->GetPlayer() : nullptr) return player;
    return Player::TryInstance();
}

void BabyCabinet::Interact(InteractData* interactData) {
    // Stored before the base call, so ThePlayer already has it if that call leads to OnBabyGetIn.
    _interactData = interactData;
    BabyPlace::Interact(interactData);
}

void BabyCabinet::OnBabyGetIn() {
    BabyPlace::OnBabyGetIn();
    if (Player* player = ThePlayer()) {
        if (PlayerInteract* hands = player->Interact.Get()) hands->SetCanInteract(false);
    }
    engine::StopRoutine(_cameraCrt);
    _cameraCrt = engine::Delay(this, CameraDelay, [] {
        CamController* cams = CamController::TryInstance();
        HouseManager* house = HouseManager::TryInstance();
        if (!cams) return;
        if (house) cams->SetVCamActive(house->BabyChangeClothesCam.Get(), CameraBlendTime);
        cams->SetFPVCamActive(false);
    });
    // The popup may call back much later, so the callback holds a Ref and tests it instead of
    // using this directly.
    const engine::Ref<BabyCabinet> self = this;
    auto done = [self] {
        if (BabyCabinet* cabinet = self.Get()) cabinet->ChangeBabyClothesComplete();
    };
    PopupChangeClothes::Show(CharacterId::Baby, done, done, false);
}

void BabyCabinet::ChangeBabyClothesComplete() {
    // A popup closed before the view got there must not send it there afterwards.
    engine::StopRoutine(_cameraCrt);
    Player* player = ThePlayer();
    if (PlayerMovement* movement = player ? player->Movement.Get() : nullptr)
        movement->ChangeCamLocation(VCamLocation::Default, CamLocationTime, false);
    const engine::Ref<Player> who = player;
    // Runs when the camera calls back, so the hands stay locked during the return; without a
    // CamController it is called directly, since nothing else would unlock them.
    auto restore = [who] {
        if (CamController* cams = CamController::TryInstance()) cams->SetFPVCamActive(true);
        Player* p = who.Get();
        if (PlayerInteract* hands = p ? p->Interact.Get() : nullptr) hands->SetCanInteract(true);
    };
    if (CamController* cams = CamController::TryInstance()) {
        cams->SetActivePlayerVCamWithCallBack(restore, CameraBlendTime);
    } else {
        restore();
    }
}

void BabyCabinet::Describe(engine::Fields<BabyCabinet>& f) {
    f.Inherit<BabyPlace>();
    f.Method("ChangeBabyClothesComplete", &BabyCabinet::ChangeBabyClothesComplete);
}

ENGINE_REGISTER(BabyCabinet);
