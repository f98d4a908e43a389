/*
 * Stands the father at the changing point, opens the clothes view when he is used and ends the
 * activity when that view calls back. TriggerChangeClothes stores the InteractData, and
 * EndChangeClothes hands the same pointer to Close and clears it. Between those two calls the
 * stored pointer is what makes IsChanging() true.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherChangeClothesController.h"

#include <utility>

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/ChangeClothesView.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Quests/QuestStepConfig.h"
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
    // The callback may run much later, so it keeps a Ref and checks it for null instead of
    // capturing a bare this.
    const engine::Ref<FatherChangeClothesController> self = this;
    ChangeClothesView::Open(interactData, house ? house->FatherRoomChangeClothesCam.Get() : nullptr,
                            CharacterId::Father, [self] {
                                if (FatherChangeClothesController* c = self.Get()) c->EndChangeClothes();
                            });
    // The step counts as done once the view is opened, whatever is chosen in it.
    if (getToHusbandChangeClothesStep) getToHusbandChangeClothesStep->Done();
}

void FatherChangeClothesController::EndChangeClothes() {
    // The exchange empties _interactData before Close runs, so IsChanging() is already false
    // during Close and for the listeners below.
    ChangeClothesView::Close(std::exchange(_interactData, nullptr));
    // Listeners hear of the change before OnDoneAction ends the activity.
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
