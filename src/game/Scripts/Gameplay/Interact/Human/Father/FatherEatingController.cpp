#include "Scripts/Gameplay/Interact/Human/Father/FatherEatingController.h"

#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/EatingTable.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

namespace {
EatingTable* Table() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->EatingTable.Get() : nullptr;
}
}  // namespace

NpcActionPoint* FatherEatingController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->FatherEatingPoint.Get() : nullptr;
}

void FatherEatingController::ShowProp(const engine::Ref<engine::SceneObject>& obj, bool shown) {
    if (engine::SceneObject* o = obj.Get()) o->SetActive(shown);
}

void FatherEatingController::Init() {
    FatherInteractController::Init();
    ShowProp(fork, false);
    ShowProp(phone, false);
}

void FatherEatingController::OnStartAction() {
    _reachSeat = false;
    FatherInteractController::OnStartAction();
}

void FatherEatingController::SetUp() {
    _reachSeat = true;
    Father* f = father.Get();
    if (!f) return;
    if (f->Animation) f->Animation->SitPhoneIdle();
    ShowProp(phone, true);
    SetActiveInteractableCollider(true);
    if (_bubbleType == BubbleType::None) return;
    if (NpcBubbleController* bubble = f->BubbleController.Get()) {
        if (engine::SceneObject* at = bubblePoint.Get())
            bubble->GetTransform().SetPosition(at->GetTransform().Position());
        bubble->ShowBubble(_bubbleType);
    }
}

void FatherEatingController::ClearBubble() {
    _bubbleType = BubbleType::None;
    if (Father* f = father.Get()) {
        if (NpcBubbleController* bubble = f->BubbleController.Get()) bubble->HideBubble();
    }
}

void FatherEatingController::StartEating(DishConfig* dish) {
    if (EatingTable* table = Table()) table->SetUpDishForCharacter(CharacterId::Father, dish);
    StartEating();
}

void FatherEatingController::StartEating() {
    engine::StopRoutine(_eatingCrt);
    _eatingCrt = engine::StartRoutine(this, Eating());
}

void FatherEatingController::RestartEating() {
    if (!engine::IsRoutineRunning(_eatingCrt)) return;
    StartEating();
}

engine::Routine FatherEatingController::Eating() {
    while (!_reachSeat) co_await engine::NextFrame{};
    if (Father* f = father.Get(); f && f->Animation) f->Animation->Eating();
    ShowProp(fork, true);
    ShowProp(phone, false);
    onStartEating.Invoke();
    ClearBubble();
    co_await Yielders::Get(kEatingTime);
    ShowProp(fork, false);
    Father* f = father.Get();
    if (f && f->Animation) f->Animation->EndActionInstant();
    // Ended first, as his end steps him off the seat; then he stands beside it facing out.
    OnDoneAction();
    if (NpcActionPoint* point = InteractPoint(); f && point) {
        f->GetTransform().SetPositionAndRotation(point->GetTransform().Position(),
                                                 engine::EulerToQuat(point->GetExitActionRot()));
    }
}

void FatherEatingController::FinishEating() {
    _reachSeat = false;
    if (EatingTable* table = Table()) table->ClearDishForCharacter(CharacterId::Father);
}

void FatherEatingController::OnDoneAction() {
    FatherInteractController::OnDoneAction();
    FinishEating();
}

void FatherEatingController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    engine::StopRoutine(_eatingCrt);
    ShowProp(fork, false);
    ShowProp(phone, false);
    FinishEating();
}

void FatherEatingController::Describe(engine::Fields<FatherEatingController>& f) {
    f.Inherit<FatherInteractController>();
    f("fork", &FatherEatingController::fork)("phone", &FatherEatingController::phone);
    f("onStartEating", &FatherEatingController::onStartEating)("bubblePoint", &FatherEatingController::bubblePoint);
    f.Method("SetBubbleEgg", &FatherEatingController::SetBubbleEgg);
    f.Method("SetBubbleSpaghetti", &FatherEatingController::SetBubbleSpaghetti);
    f.Method("ClearBubble", &FatherEatingController::ClearBubble);
    f.Method("StartEating", static_cast<void (FatherEatingController::*)()>(&FatherEatingController::StartEating));
    f.Method("RestartEating", &FatherEatingController::RestartEating);
}

ENGINE_REGISTER(FatherEatingController);
