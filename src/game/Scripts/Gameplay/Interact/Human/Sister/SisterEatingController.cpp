#include "Scripts/Gameplay/Interact/Human/Sister/SisterEatingController.h"

#include "Scripts/Gameplay/Animation/SisterAnimation.h"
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

NpcActionPoint* SisterEatingController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterEatingPoint.Get() : nullptr;
}

void SisterEatingController::Init() {
    SisterInteractController::Init();
    Show(fork, false);
    Show(phone, false);
}

void SisterEatingController::OnStartAction() {
    _reachSeat = false;
    SisterInteractController::OnStartAction();
}

void SisterEatingController::OnQuestStart() {
    CancelCurrentActivity();
    Sister* s = sister.Get();
    if (!s) return;
    if (s->CurrentBehaviorAction() != SisterAction::Eating && !CheckCanNotBeSeen()) {
        OnStartAction();
        return;
    }
    CancelCurrentActivity();
    _reachSeat = false;
    SetUpAtPoint();
}

void SisterEatingController::WaitForFoodInstant() {
    _reachSeat = true;
    if (SisterAnimation* animation = Animation()) animation->SitPhoneIdle();
    Show(phone, true);
    SetActiveInteractableCollider(true);
    if (_bubbleType != BubbleType::None) ShowBubble(_bubbleType, bubblePoint);
}

void SisterEatingController::ClearBubble() {
    _bubbleType = BubbleType::None;
    HideBubble();
}

void SisterEatingController::StartEating(DishConfig* dish) {
    if (EatingTable* table = Table()) table->SetUpDishForCharacter(CharacterId::Sister, dish);
    StartEating();
}

void SisterEatingController::StartEating() {
    engine::StopRoutine(_eatCrt);
    _eatCrt = engine::StartRoutine(this, Eating());
}

void SisterEatingController::RestartEating() {
    if (!engine::IsRoutineRunning(_eatCrt)) return;
    StartEating();
}

engine::Routine SisterEatingController::Eating() {
    while (!_reachSeat) co_await engine::NextFrame{};
    if (SisterAnimation* animation = Animation()) animation->Eating();
    Show(fork, true);
    Show(phone, false);
    onStartEating.Invoke();
    ClearBubble();
    co_await Yielders::Get(kEatingTime);
    Show(fork, false);
    if (SisterAnimation* animation = Animation()) animation->EndActionInstant();
    // Ended first, as her end steps her off the seat; then she stands beside it facing out.
    OnDoneAction();
    Sister* s = sister.Get();
    if (NpcActionPoint* point = InteractPoint(); s && point) {
        s->GetTransform().SetPositionAndRotation(point->GetTransform().Position(),
                                                 engine::EulerToQuat(point->GetExitActionRot()));
    }
}

void SisterEatingController::FinishEating() {
    _reachSeat = false;
    if (EatingTable* table = Table()) table->ClearDishForCharacter(CharacterId::Sister);
}

void SisterEatingController::OnDoneAction() {
    SisterInteractController::OnDoneAction();
    FinishEating();
}

void SisterEatingController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    engine::StopRoutine(_eatCrt);
    Show(fork, false);
    Show(phone, false);
    HideBubble();
    FinishEating();
}

void SisterEatingController::Describe(engine::Fields<SisterEatingController>& f) {
    f.Inherit<SisterInteractController>();
    f("fork", &SisterEatingController::fork)("phone", &SisterEatingController::phone);
    f("onStartEating", &SisterEatingController::onStartEating)("bubblePoint", &SisterEatingController::bubblePoint);
    f.Method("OnQuestStart", &SisterEatingController::OnQuestStart);
    f.Method("SetBubbleEgg", &SisterEatingController::SetBubbleEgg);
    f.Method("SetBubbleSpaghetti", &SisterEatingController::SetBubbleSpaghetti);
    f.Method("SetBubblePudding", &SisterEatingController::SetBubblePudding);
    f.Method("SetBubbleSoup", &SisterEatingController::SetBubbleSoup);
    f.Method("ClearBubble", &SisterEatingController::ClearBubble);
    f.Method("StartEating", static_cast<void (SisterEatingController::*)()>(&SisterEatingController::StartEating));
    f.Method("RestartEating", &SisterEatingController::RestartEating);
}

ENGINE_REGISTER(SisterEatingController);
