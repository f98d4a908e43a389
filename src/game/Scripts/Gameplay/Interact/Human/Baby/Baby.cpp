/*
 * Turns what the player does to the baby into care, postures and clips. CanInteract and Interact
 * store the interaction data, which the checks on the carried item then read; Interact tries the
 * dirty diaper first, then the carried item, then lifting. The care itself lives in the
 * controllers, and a missing one is skipped. State is shown through SetBabyPosture, which takes
 * the first pose that PoseOf finds, so the state must be set before that call. Drop starts a floor
 * countdown that ends in crying, and Pick stops it.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"

#include <cstdio>
#include <string>

#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyAnimation.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyBathController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyBubbleController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDirtyPlayController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPlace.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDiaperChangeController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDrinkController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyFeverController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyInteractable.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabySleepController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyWantToyController.h"
#include "Scripts/Gameplay/Interact/Human/CharacterSkinController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BabyMedicineBottle.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BabyPowder.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/NewDiaper.h"
#include "Scripts/Gameplay/Interact/InteractItems/Bath/BathSoap.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/WaterSprayerDynamic.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/MilkBottle.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/Pacifier.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "Scripts/Gameplay/Interact/Thermometer.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/Utils/QLNavMeshAgent.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
// The one diaper record of a baby without a diaper controller: never in a change.
DiaperChangeData& NoChange() {
    static DiaperChangeData none;
    // Wiped on every call, so whatever a caller wrote through the returned reference is gone by
    // the next call and cannot pass for a change in progress.
    none = {};
    return none;
}

Player* PlayerOf(InteractData* interactData) {
    if (Player* p = interactData ? interactData->GetPlayer() : nullptr) return p;
    return Player::HasInstance() ? Player::Instance() : nullptr;
}
}  // namespace

void Baby::LogMoment(const std::string& what) {
    char at[32];
    std::snprintf(at, sizeof at, "%.2f", engine::Time::GameTime());
    engine::Log::Info("baby: " + what + " at " + at + " s");
}

// Reads the data stored by the last Interact or CanInteract, so one of them must have run. Null
// without data, with empty hands or with an item of another type.
template <class T>
T* Baby::Carried() const {
    IPickable* carried = _interactData ? _interactData->CarryingItem() : nullptr;
    return carried ? dynamic_cast<T*>(carried) : nullptr;
}

bool Baby::CanBath() { return Carried<BathSoap>() != nullptr; }
bool Baby::CanApplyPowder() { return Carried<BabyPowder>() != nullptr; }
bool Baby::CanDrinkMilk() { return Carried<MilkBottle>() != nullptr; }

bool Baby::CanWearNewDiaper() {
    return Carried<NewDiaper>() && GetDiaperChangeData()->CurrentState == BabyDiaperChangeState::WearNewDiaper;
}

bool Baby::CanSprayClean() { return Carried<WaterSprayerDynamic>() != nullptr; }
bool Baby::CanGetPacifier() { return Carried<Pacifier>() != nullptr; }
bool Baby::CanThermalCheck() { return Carried<Thermometer>() != nullptr; }

// The temperature comes first: the bottle is refused while NeedCheckThermal is set, and the
// thermometer branch of RouteCarriedItem clears it.
bool Baby::CanGetMedicineBottle() {
    BabyFeverController* fever = FeverController.Get();
    return Carried<BabyMedicineBottle>() && fever && !fever->NeedCheckThermal && fever->NeedMedicine;
}

bool Baby::CanGetToy() {
    BasicToy* toy = Carried<BasicToy>();
    BabyWantToyController* wish = WantToyController.Get();
    // The None check keeps a toy whose own type is None from matching a baby that wants nothing.
    return toy && wish && wish->WantToy != ToyType::None && toy->toyType == wish->WantToy;
}

bool Baby::IsCanTriggerDrop() {
    return GameManager::HasInstance() && GameManager::Instance()->data.user.IsTutComplete("100");
}

ThermalStatus Baby::GetThermalStatus() {
    BabyFeverController* fever = FeverController.Get();
    return fever && fever->IsFever ? ThermalStatus::FeverHuman : ThermalStatus::NormalHuman;
}

// Never null, so callers read CurrentState through it unchecked.
DiaperChangeData* Baby::GetDiaperChangeData() {
    BabyDiaperChangeController* change = DiaperChangeController.Get();
    return change ? &change->Data() : &NoChange();
}

bool Baby::IsChangingOnTable() {
    // The changing table marks the change data while the baby lies on it.
    return GetDiaperChangeData()->IsInChangingTable;
}

void Baby::Interact(InteractData* interactData) {
    // Stored even when null, so the checks then see empty hands instead of the data of an earlier
    // interaction.
    _interactData = interactData;
    if (!interactData) return;
    BabyDiaperChangeController* change = DiaperChangeController.Get();
    if (change && change->CheckTakeOffDirtyDiaper(interactData)) return;
    if (RouteCarriedItem(interactData)) return;
    // Never lifted off the table in the middle of a change.
    if (IsChangingOnTable() && GetDiaperChangeData()->CurrentState != BabyDiaperChangeState::None) return;
    BasePickableItem::Interact(interactData);
}

// The first check that passes takes the item, so the branch order is the priority. An item none
// accepts, such as a toy the baby did not ask for, gives false and Interact goes on.
bool Baby::RouteCarriedItem(InteractData* interactData) {
    if (interactData->IsNotCarryingItem()) return false;
    if (CanBath()) {
        Carried<BathSoap>()->OnHandInteract(this, interactData);
    } else if (CanApplyPowder()) {
        Carried<BabyPowder>()->OnHandInteract(this, interactData);
    } else if (CanDrinkMilk()) {
        Carried<MilkBottle>()->OnHandInteract(this, interactData);
    } else if (CanWearNewDiaper()) {
        Carried<NewDiaper>()->OnHandInteract(this, interactData);
    } else if (CanSprayClean()) {
        Carried<WaterSprayerDynamic>()->Toggle();
    } else if (CanGetPacifier()) {
        Carried<Pacifier>()->OnHandInteract(this, interactData);
    } else if (CanThermalCheck()) {
        Carried<Thermometer>()->OnHandInteract(this, interactData);
        if (BabyFeverController* fever = FeverController.Get()) fever->NeedCheckThermal = false;
        if (useThermometerBabyStep) useThermometerBabyStep->Done();
    } else if (CanGetMedicineBottle()) {
        FeverController->GetMedicineBottle(Carried<BabyMedicineBottle>(), interactData);
    } else if (CanGetToy()) {
        // Kept in a local because it is still needed after the hands let go: the wish is met, the
        // toy released, and only then sent home, so it does not return while held.
        BasicToy* toy = Carried<BasicToy>();
        WantToyController->GetToy(toy);
        if (Player* player = PlayerOf(interactData); player && player->Interact)
            player->Interact->ForceReleaseOnHandItem(false);
        if (AutoComeBackRoot* home = toy->GetComponent<AutoComeBackRoot>()) home->ComeBackRoot();
    } else {
        return false;
    }
    return true;
}

// Stores the data as Interact does, so the checks look at the present hands. A sleeping baby
// refuses everything; the WearNewDiaper and Powder steps accept only their own item, so soap at
// the Powder step gives false.
bool Baby::CanInteract(InteractData* interactData) {
    _interactData = interactData;
    if (BabySleepController* sleep = SleepController.Get(); sleep && sleep->IsSleeping) return false;
    const BabyDiaperChangeState state = GetDiaperChangeData()->CurrentState;
    if (state == BabyDiaperChangeState::WearNewDiaper) return CanWearNewDiaper();
    if (state == BabyDiaperChangeState::Powder) return CanApplyPowder();
    return BasePickableItem::CanInteract(interactData) || CanBath() || CanDrinkMilk() || CanThermalCheck() ||
           CanGetMedicineBottle();
}

void Baby::Pick(engine::Transform* parent) {
    // Must come before SetBabyPosture: with DroppedTooLong cleared, a baby that cried only because
    // it was left on the floor stops crying once lifted.
    ResetDroppedStatus();
    // Lifted out of a place, the place is free again.
    if (BabyPlace* place = _currentPlace.Get()) place->ClearBabyInside();
    // MoveTo switches the agent on and its arrival callback does not switch it off, so that is
    // done here before the hands take over the transform.
    if (QLNavMeshAgent* agent = NavMeshAgent.Get()) agent->SetAgentEnable(false);
    BasePickableItem::Pick(parent);
    SetBabyPosture(BabyPosture::Lying);
    if (pickUpBabyStep) pickUpBabyStep->Done();
    if (catchBabyStep) catchBabyStep->Done();
    onPickedEvent.Invoke();
    LogMoment(pickUpBabyStep && pickUpBabyStep->IsDone() ? "picked up, its pick step done" : "picked up");
}

void Baby::Unpick() {
    BasePickableItem::Unpick();
    if (catchBabyStep) catchBabyStep->ResetStep();
    if (pickUpBabyStep) pickUpBabyStep->ResetStep();
}

void Baby::Throw(engine::Transform*) { Drop(); }

void Baby::Drop() {
    BasePickableItem::Drop();
    StartDroppedTimer();
    LogMoment("put down on the floor");
}

// Detaches the baby, puts it on a navmesh point near the player and seats it facing her. Without a
// player it is only detached and seated.
void Baby::UpdateTransformDuringDrop() {
    engine::Transform& t = GetTransform();
    t.SetParent(nullptr, true);
    if (Player* player = PlayerOf(_interactData)) {
        PlayerMovement* movement = player->Movement.Get();
        if (movement) t.SetPosition(movement->GetNavmeshPositionAround());
        // Faces the player: the heading of her forward point turned round.
        engine::SceneObject* forward = movement ? movement->ForwardPoint.Get() : nullptr;
        // Only the heading is used; pitch and roll are zero to keep the baby upright. A heading of
        // 90 gives 270, and 200 gives 380, which is the same as 20.
        const engine::Vec3 euler = (forward ? forward->GetTransform() : player->GetTransform()).EulerAngles();
        t.SetEulerAngles({0, euler.y + 180, 0});
    }
    SetBabyPosture(BabyPosture::Sitting);
}

void Baby::StartDroppedTimer() {
    // Stopping the old routine keeps a single countdown: a restart after 15 seconds waits the full
    // 20 again.
    engine::StopRoutine(_dropCrt);
    _dropCrt = engine::StartRoutine(this, DroppedTimer());
}

engine::Routine Baby::DroppedTimer() {
    co_await engine::Wait(DroppedCryDelay);
    DroppedTooLong = true;
    UpdateAnimCurrentPosture();
    LogMoment("cries, left on the floor too long");
}

// Clears the flag and the countdown but chooses no clip, so a baby already crying goes on until
// its posture is next set or refreshed.
void Baby::ResetDroppedStatus() {
    DroppedTooLong = false;
    engine::StopRoutine(_dropCrt);
    _dropCrt = {};
}

// Gives a baby still on the floor a fresh 20 seconds; one that is held or has a parent only has
// its status cleared.
void Baby::ResetDroppedStatusWithRestart() {
    ResetDroppedStatus();
    // A baby outside the hands and any place lies on the floor.
    if (!_isInHand && !GetTransform().Parent()) StartDroppedTimer();
}

// Stops drinking, toy play, medicine and the floor countdown; bath, diaper change and sleep are
// not touched. This method does not refresh the clip itself.
void Baby::CancelAllActivities() {
    if (BabyDrinkController* drink = DrinkController.Get()) drink->StopDrinking();
    if (BabyWantToyController* wish = WantToyController.Get()) wish->StopPlayToy();
    if (BabyFeverController* fever = FeverController.Get()) fever->ForceStopDrink();
    ResetDroppedStatus();
}

void Baby::GetSoap(float value, int soapIndex) {
    if (BabyBathController* bath = BathController.Get()) bath->GetSoap(value, soapIndex);
}

void Baby::GetShowered(float value) {
    if (BabyBathController* bath = BathController.Get()) bath->GetShowered(value);
}

void Baby::ApplyPowder() {
    if (BabyDiaperChangeController* change = DiaperChangeController.Get()) change->ApplyPowder();
}

void Baby::WearNewDiaper() {
    if (BabyDiaperChangeController* change = DiaperChangeController.Get()) change->WearNewDiaper();
}

void Baby::GetMilk(int index) {
    if (BabyDrinkController* drink = DrinkController.Get()) drink->StartDrinking(index);
    UpdateAnimCurrentPosture();
}

void Baby::GetPacifier() {
    if (BabyDrinkController* drink = DrinkController.Get()) drink->StartSuckPacifier();
    UpdateAnimCurrentPosture();
}

// Only Sitting and Lying choose a clip here; another posture is just stored and announced. The
// event comes last and is raised on refreshes too, since UpdateAnimCurrentPosture passes the same
// posture again.
void Baby::SetBabyPosture(BabyPosture posture) {
    _currentPosture = posture;
    if (posture == BabyPosture::Sitting) SelectSitting();
    if (posture == BabyPosture::Lying) SelectLying();
    onSetBabyPosture.Invoke(posture);
}

namespace {
enum class Pose { Cry, Drink, Pacifier, Toy, Idle };

// What the baby shows, the first that holds: a cry, a drink, the pacifier, a toy, or idle.
Pose PoseOf(Baby& baby) {
    BabyFeverController* fever = baby.FeverController.Get();
    BabyWantToyController* wish = baby.WantToyController.Get();
    BabyDrinkController* drink = baby.DrinkController.Get();
    // Needs win over what the baby is doing: one that drinks milk while IsFever is set cries, and
    // can show the drink only at a refresh after the fever has ended.
    if (baby.GetDiaperChangeData()->CurrentState != BabyDiaperChangeState::None || (fever && fever->IsFever) ||
        (wish && wish->IsWantingToy) || baby.DroppedTooLong)
        return Pose::Cry;
    if ((drink && drink->IsDrinkingMilk()) || (fever && fever->IsDrinkingMedicine())) return Pose::Drink;
    if (drink && drink->IsSuckingPacifier()) return Pose::Pacifier;
    if (wish && wish->IsPlayingToy) return Pose::Toy;
    return Pose::Idle;
}
}  // namespace

// Raises onStartLying on every call, even for a refresh while already lying or without an
// animation component, so listeners must cope with repeats. SelectSitting does the same with
// onEndLying.
void Baby::SelectLying() {
    onStartLying.Invoke();
    ::BabyAnimation* anim = BabyAnimation.Get();
    const Pose pose = PoseOf(*this);
    if (!anim) return;
    switch (pose) {
        case Pose::Cry: anim->LieCry(); break;
        case Pose::Drink: anim->LieDrink(); break;
        case Pose::Pacifier: anim->LieSuckPacifier(); break;
        case Pose::Toy: anim->LiePlayingToy(); break;
        case Pose::Idle: anim->LieIdle(); break;
    }
}

void Baby::SelectSitting() {
    onEndLying.Invoke();
    ::BabyAnimation* anim = BabyAnimation.Get();
    const Pose pose = PoseOf(*this);
    if (!anim) return;
    switch (pose) {
        case Pose::Cry: anim->SitCry(); break;
        case Pose::Drink: anim->SitDrink(); break;
        case Pose::Pacifier: anim->SitSuckPacifier(); break;
        case Pose::Toy: anim->SitPlayingToy(); break;
        case Pose::Idle: anim->SitIdle(); break;
    }
}

void Baby::UpdateCurrentPlace(BabyPlace* place) { _currentPlace = place; }

// A baby in a place goes to the out spot, if one is set, and the place is freed; otherwise it is
// released from the hands and detached. Returns true either way.
bool Baby::GetOut() {
    onEndLying.Invoke();
    if (BabyPlace* place = _currentPlace.Get()) {
        GetTransform().SetParent(nullptr, true);
        if (engine::SceneObject* out = place->OutPos.Get())
            GetTransform().SetPositionAndRotation(out->GetTransform().Position(), out->GetTransform().Rotation());
        place->ClearBabyInside();
    } else {
        Player* player = PlayerOf(_interactData);
        if (_interactData && Carried<Baby>() && player && player->Interact) player->Interact->ForceReleaseOnHandItem(false);
        GetTransform().SetParent(nullptr, true);
    }
    // Calls the clip directly, past PoseOf, so the baby looks idle even with a reason to cry,
    // until its posture is next set or refreshed.
    if (::BabyAnimation* anim = BabyAnimation.Get()) anim->SitIdle();
    return true;
}

void Baby::MoveTo(engine::SceneObject* targetPoint, std::function<void()> onComplete) {
    QLNavMeshAgent* agent = NavMeshAgent.Get();
    // Without an agent or a target nothing happens and onComplete is not called, so a caller
    // cannot count on it.
    if (!agent || !targetPoint) return;
    agent->SetAgentEnable(true);
    if (::BabyAnimation* anim = BabyAnimation.Get()) anim->Crawling();
    // The crawl ends later, when the baby may be gone, so the callback tests a Ref, and onComplete
    // is then skipped as well. It runs after SitIdle, so a clip it starts is not overwritten.
    agent->GoTo(targetPoint->GetTransform().Position(),
                [self = engine::Ref<Baby>(this), onComplete = std::move(onComplete)] {
                    if (!self) return;
                    if (::BabyAnimation* anim = self->BabyAnimation.Get()) anim->SitIdle();
                    if (onComplete) onComplete();
                });
}

void Baby::SetPostureCollider(BabyPosture posture) {
    // All off first, then the chosen one on: in this order an interactable shared by several
    // postures ends up on. A posture without an entry leaves them all off.
    for (const auto& [key, interactable] : interactablesByPosture) {
        if (BabyInteractable* i = interactable.Get()) i->Object().SetActive(false);
    }
    if (auto* chosen = interactablesByPosture.Find(posture)) {
        if (BabyInteractable* i = chosen->Get()) i->Object().SetActive(true);
    }
}

void Baby::OnCreate() {
    BasePickableItem::OnCreate();
    if (QLNavMeshAgent* agent = NavMeshAgent.Get()) agent->SetAgentEnable(false);
    if (CharacterSkinController* skins = SkinController.Get()) skins->Init();
}

void Baby::OnStart() {
    BasePickableItem::OnStart();
    BabyPlace::SeatAtSavedPlace(*this);
}

void Baby::Describe(engine::Fields<Baby>& f) {
    f.Inherit<BasePickableItem>();
    // The strings are the names content binds to, so changing one needs the same change there.
    // DroppedTooLong and isInBathTub are run-time state and are not listed.
    f("BathController", &Baby::BathController)("DiaperChangeController", &Baby::DiaperChangeController);
    f("SleepController", &Baby::SleepController)("DrinkController", &Baby::DrinkController);
    f("FeverController", &Baby::FeverController)("NavMeshAgent", &Baby::NavMeshAgent);
    f("BabyAnimation", &Baby::BabyAnimation)("BubbleController", &Baby::BubbleController);
    f("SkinController", &Baby::SkinController)("DirtyPlay", &Baby::DirtyPlay);
    f("WantToyController", &Baby::WantToyController)("interactablesByPosture", &Baby::interactablesByPosture);
    f("onPickedEvent", &Baby::onPickedEvent)("onPlaceEvent", &Baby::onPlaceEvent);
    f("pickUpBabyStep", &Baby::pickUpBabyStep)("catchBabyStep", &Baby::catchBabyStep);
    f("useThermometerBabyStep", &Baby::useThermometerBabyStep);
    f("onStartLying", &Baby::onStartLying)("onEndLying", &Baby::onEndLying);
    f("onSetBabyPosture", &Baby::onSetBabyPosture);
    f.Method("SetBabyPosture", &Baby::SetBabyPosture);
    f.Method("UpdateAnimCurrentPosture", &Baby::UpdateAnimCurrentPosture);
    f.Method("SetPostureCollider", &Baby::SetPostureCollider);
    f.Method("CancelAllActivities", &Baby::CancelAllActivities);
    f.Method("ResetDroppedStatus", &Baby::ResetDroppedStatus);
    f.Method("ResetDroppedStatusWithRestart", &Baby::ResetDroppedStatusWithRestart);
    f.Method("Slide", &Baby::Slide);
}

ENGINE_REGISTER(Baby);
