#include "Scripts/Gameplay/Interact/Human/Father/FatherChangeClothesController.h"

#include <utility>

#include "Scripts/Data/CharacterId.h"
#include "Scripts/Gameplay/Controllers/CamController.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Player/PlayerModelController.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Panels/PopupChangeClothes.h"
#include "engine/content/Fields.h"

NpcActionPoint* FatherChangeClothesController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->FatherChangeClothesPoint.Get() : nullptr;
}

void FatherChangeClothesController::OnStartAction() {
    CancelCurrentActivity();
    StandForChangeClothes();
}

void FatherChangeClothesController::StandForChangeClothes() { SetUpAtPoint(); }

void FatherChangeClothesController::SetUp() { SetActiveInteractableCollider(true); }

void FatherChangeClothesController::TriggerChangeClothes(InteractData* interactData) {
    _interactData = interactData;
    HouseManager* house = HouseManager::Instance();
    if (CamController* cams = CamController::Instance(); cams && house)
        cams->SetVCamActive(house->FatherRoomChangeClothesCam.Get(), kCameraBlendTime);
    if (Player* player = interactData ? interactData->GetPlayer() : nullptr) {
        if (PlayerModelController* model = player->ModelController.Get()) model->HideHandModel();
        if (PlayerInteract* hands = player->Interact.Get()) hands->SetCanInteract(false);
    }
    const engine::Ref<FatherChangeClothesController> self = this;
    auto end = [self] {
        if (FatherChangeClothesController* c = self.Get()) c->EndChangeClothes();
    };
    PopupChangeClothes::Show(CharacterId::Father, end, end);
    if (getToHusbandChangeClothesStep) getToHusbandChangeClothesStep->Done();
}

void FatherChangeClothesController::EndChangeClothes() {
    InteractData* data = std::exchange(_interactData, nullptr);
    Player* player = data ? data->GetPlayer() : nullptr;
    if (player) {
        if (PlayerMovement* movement = player->Movement.Get())
            movement->ChangeCamLocation(VCamLocation::Default, kCamLocationTime, false);
    }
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
        restore();
    }
    onCompleteChangeClothes.Invoke();
    OnDoneAction();
}

std::vector<const QuestStepConfig*> FatherChangeClothesController::StepsItCompletes() const {
    if (!getToHusbandChangeClothesStep) return {};
    return {getToHusbandChangeClothesStep};
}

void FatherChangeClothesController::Describe(engine::Fields<FatherChangeClothesController>& f) {
    f.Inherit<FatherInteractController>();
    f("getToHusbandChangeClothesStep", &FatherChangeClothesController::getToHusbandChangeClothesStep);
    f("onCompleteChangeClothes", &FatherChangeClothesController::onCompleteChangeClothes);
    f.Method("TriggerChangeClothes", &FatherChangeClothesController::TriggerChangeClothes);
    f.Method("EndChangeClothes", &FatherChangeClothesController::EndChangeClothes);
}

ENGINE_REGISTER(FatherChangeClothesController);
