/*
 * Runs a family member's meal as a routine that first waits for the seat and then for the eating
 * time. The flag _reachSeat joins the two sides: SetUp raises it on arrival, and Eating polls it,
 * so serving and sitting may come in either order. A finished meal and a cancelled one both pass
 * through FinishEating, which lowers the flag and clears the member's plates.
 */
#include "Scripts/Gameplay/Interact/Human/FamilyEatingController.h"

#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/EatingTable.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

namespace {
EatingTable* Table() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->EatingTable.Get() : nullptr;
}
}  // namespace

template <class TBase>
void FamilyEatingController<TBase>::Init() {
    TBase::Init();
    this->Show(fork, false);
    this->Show(phone, false);
}

template <class TBase>
void FamilyEatingController<TBase>::OnStartAction() {
    // Lowered before the base start, which may set up at once and raise it again through SetUp;
    // lowered afterwards, it would leave Eating waiting for a member already seated.
    _reachSeat = false;
    TBase::OnStartAction();
}

template <class TBase>
void FamilyEatingController<TBase>::SetUp() {
    _reachSeat = true;
    if (auto* animation = this->Animation()) animation->SitPhoneIdle();
    this->Show(phone, true);
    this->SetActiveInteractableCollider(true);
    if (_bubbleType != BubbleType::None) this->ShowBubble(_bubbleType, bubblePoint);
}

template <class TBase>
void FamilyEatingController<TBase>::ClearBubble() {
    // The wish is forgotten as well as hidden, or SetUp would show it again at the next sitting.
    _bubbleType = BubbleType::None;
    this->HideBubble();
}

template <class TBase>
void FamilyEatingController<TBase>::StartEating(DishConfig* dish) {
    if (EatingTable* table = Table()) table->SetUpDishForCharacter(Diner(), dish);
    StartEating();
}

template <class TBase>
void FamilyEatingController<TBase>::StartEating() {
    // At most one meal runs at a time; a second routine would end the activity on its own clock.
    engine::StopRoutine(_eatingCrt);
    _eatingCrt = engine::StartRoutine(this, Eating());
}

template <class TBase>
void FamilyEatingController<TBase>::RestartEating() {
    // A restart 20 s into the meal ends it 50 s after it first began, and raises onStartEating a
    // second time. During the walk it merely begins the wait for the seat again.
    if (!engine::IsRoutineRunning(_eatingCrt)) return;
    StartEating();
}

// Calls OnDoneAction from inside itself and still has the member to place afterwards, so stopping
// _eatingCrt is left to OnCancelAction.
template <class TBase>
engine::Routine FamilyEatingController<TBase>::Eating() {
    while (!_reachSeat) co_await engine::NextFrame{};
    if (auto* animation = this->Animation()) animation->Eating();
    this->Show(fork, true);
    this->Show(phone, false);
    onStartEating.Invoke();
    ClearBubble();
    co_await Yielders::Get(kEatingTime);
    this->Show(fork, false);
    if (auto* animation = this->Animation()) animation->EndActionInstant();
    // Ended first, as the end steps the member off the seat; then the member stands beside it
    // facing out.
    OnDoneAction();
    auto* member = this->Member();
    if (NpcActionPoint* point = this->InteractPoint(); member && point) {
        member->GetTransform().SetPositionAndRotation(point->GetTransform().Position(),
                                                      engine::EulerToQuat(point->GetExitActionRot()));
    }
}

template <class TBase>
void FamilyEatingController<TBase>::FinishEating() {
    // Needs no check for whether the member ever sat: a dish served during the walk is cleared
    // from the table too.
    _reachSeat = false;
    if (EatingTable* table = Table()) table->ClearDishForCharacter(Diner());
}

template <class TBase>
void FamilyEatingController<TBase>::OnDoneAction() {
    TBase::OnDoneAction();
    FinishEating();
}

template <class TBase>
void FamilyEatingController<TBase>::OnCancelAction() {
    TBase::OnCancelAction();
    // Left running, the routine would later call OnDoneAction for an activity already cancelled.
    engine::StopRoutine(_eatingCrt);
    // Either prop may be out, the phone while waiting or the fork while eating, so both are
    // hidden. The wish in _bubbleType is kept for the next sitting.
    this->Show(fork, false);
    this->Show(phone, false);
    FinishEating();
}

template <class TBase>
void FamilyEatingController<TBase>::Describe(engine::Fields<FamilyEatingController>& f) {
    f.template Inherit<TBase>();
    f("fork", &FamilyEatingController::fork)("phone", &FamilyEatingController::phone);
    f("onStartEating", &FamilyEatingController::onStartEating)("bubblePoint", &FamilyEatingController::bubblePoint);
    f.Method("SetBubbleEgg", &FamilyEatingController::SetBubbleEgg);
    f.Method("SetBubbleSpaghetti", &FamilyEatingController::SetBubbleSpaghetti);
    f.Method("ClearBubble", &FamilyEatingController::ClearBubble);
    // StartEating is overloaded, so the cast picks the version without a dish.
    f.Method("StartEating", static_cast<void (FamilyEatingController::*)()>(&FamilyEatingController::StartEating));
    f.Method("RestartEating", &FamilyEatingController::RestartEating);
}

// The member bodies live in this .cpp, so each TBase in use must be instantiated here; a further
// family member needs a line of its own or fails to link.
template class FamilyEatingController<FatherInteractController>;
template class FamilyEatingController<SisterInteractController>;
