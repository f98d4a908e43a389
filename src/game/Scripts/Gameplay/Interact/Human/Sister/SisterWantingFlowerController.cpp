/*
 * Makes the sister wait for one kind of plant until it is delivered or time runs out.
 * OnStartSituation stores the plant and starts the activity; the set-up then offers the
 * interaction, starts the wait and shows the bubble. GetFlower ends the wish and pays, while a
 * wait that runs out calls OnDoneAction alone, without GetReward.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterWantingFlowerController.h"

#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

NpcActionPoint* SisterWantingFlowerController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterFlowerPoint.Get() : nullptr;
}

BubbleType SisterWantingFlowerController::BubbleFor(PlantType plant) {
    BubbleType type = BubbleType::None;
    // The match goes by enum name, so a plant gets its own bubble when BubbleType has a value of
    // the same name. A parse that gives None is refused as well, so wanting no plant also shows
    // Coffee.
    if (engine::EnumParse(engine::EnumName(plant), type) && type != BubbleType::None) return type;
    return BubbleType::Coffee;
}

void SisterWantingFlowerController::OnStartSituation(PlantType plantType) {
    // Stored before the start, since the set-up reads it to choose the bubble.
    WantingPlant = plantType;
    OnStartAction();
}

void SisterWantingFlowerController::WaitForFlowerInstant() {
    if (SisterAnimation* animation = Animation()) animation->EndAction();
    SetActiveInteractableCollider(true);
    // A repeated set-up gives her the full 60 s again instead of leaving two waits running.
    engine::StopRoutine(_waitingFlowerCrt);
    _waitingFlowerCrt = engine::StartRoutine(this, WaitingFlower());
    ShowBubble(BubbleFor(WantingPlant), bubblePoint);
}

engine::Routine SisterWantingFlowerController::WaitingFlower() {
    co_await Yielders::Get(kWaitingTime);
    OnDoneAction();
}

void SisterWantingFlowerController::GetFlower(PlantHatchProduct*, InteractData* interactData) {
    // Without data or a player the hands are left alone, but the wish still ends and pays.
    if (Player* player = interactData ? interactData->GetPlayer() : nullptr) {
        if (PlayerInteract* hands = player->Interact.Get()) hands->ForceReleaseOnHandItem(true);
    }
    onGetFlower.Invoke();
    // The wish is over: its wait must not end whatever she does a minute from now.
    engine::StopRoutine(_waitingFlowerCrt);
    OnDoneAction();
    GetReward();
}

void SisterWantingFlowerController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    engine::StopRoutine(_waitingFlowerCrt);
    HideBubble();
}

void SisterWantingFlowerController::OnDoneAction() {
    // The wait is not stopped here, because that routine itself calls this when its time is up. A
    // caller that ends the wish early has to stop it first, as GetFlower does.
    SisterInteractController::OnDoneAction();
    HideBubble();
}

void SisterWantingFlowerController::Describe(engine::Fields<SisterWantingFlowerController>& f) {
    f.Inherit<SisterInteractController>();
    f("bubblePoint", &SisterWantingFlowerController::bubblePoint)("onGetFlower", &SisterWantingFlowerController::onGetFlower);
}

ENGINE_REGISTER(SisterWantingFlowerController);
