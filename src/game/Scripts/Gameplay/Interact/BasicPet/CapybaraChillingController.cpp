/*
 * Plays the capybara's rest in its pond. OnStartAction sends it to the point, OnReachDestination
 * starts the Chilling routine, and both the end of that routine and a cancel leave through GetOut,
 * which undoes what the routine set up. _isChilling lets UpdateBubble answer the pond's event,
 * while the routine handle tells a cancel whether there is a chill to stop.
 */
#include "Scripts/Gameplay/Interact/BasicPet/CapybaraChillingController.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetAnimation.h"
#include "Scripts/Gameplay/Interact/Human/MindBubble.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/CapyPond.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

namespace {
HouseManager* House() { return HouseManager::HasInstance() ? HouseManager::Instance() : nullptr; }
}  // namespace

NpcActionPoint* CapybaraChillingController::InteractPoint() {
    HouseManager* house = House();
    return house ? house->CapybaraChillingPoint.Get() : nullptr;
}

void CapybaraChillingController::Init() {
    PetInteractController::Init();
    if (BasicPet* p = pet.Get()) p->InteractCheckSource.Add(this, &CapybaraChillingController::NotChilling);
    if (engine::SceneObject* t = tangerine.Get()) t->SetActive(false);
    HouseManager* house = House();
    _pond = house ? house->CapyPond.Get() : nullptr;
    // Heard while this is enabled; dropped when it is disabled or destroyed.
    if (CapyPond* pond = _pond.Get()) ListenWhileEnabled(pond->onEmptyStatusChange, &CapybaraChillingController::UpdateBubble);
}

void CapybaraChillingController::OnStartAction() {
    PetInteractController::OnStartAction();
    GoToInteractPoint();
}

void CapybaraChillingController::OnReachDestination() {
    PetInteractController::OnReachDestination();
    // An earlier chill is stopped before its handle is overwritten; otherwise it would run on and
    // take the pet out of the pond too early.
    engine::StopRoutine(_chillingCrt);
    _chillingCrt = engine::StartRoutine(this, Chilling());
}

void CapybaraChillingController::OnCancelAction() {
    PetInteractController::OnCancelAction();
    // A cancel on the way to the pond ends here, since the pose, the tangerine and the agent have
    // not been touched yet.
    if (!IsChillRunning()) return;
    engine::StopRoutine(_chillingCrt);
    _chillingCrt = {};
    GetOut();
}

engine::Routine CapybaraChillingController::Chilling() {
    _isChilling = true;
    // Off while the pet holds the pond's pose, so that navigation does not move it; GetOut turns
    // it on again.
    SetNavAgentEnabled(false);
    if (NpcActionPoint* point = InteractPoint()) PlaceAtMainPoint(*point);
    if (BasicPet* p = pet.Get()) {
        if (PetAnimation* anim = p->petAnimation.Get()) anim->Action(chillingAnim, false);
    }
    if (engine::SceneObject* t = tangerine.Get()) t->SetActive(true);
    // Needs _isChilling set above, or it returns at once. The event tells only of changes, so the
    // pond's present state is shown here.
    UpdateBubble();
    co_await Yielders::Get(kChillSeconds);
    GetOut();
    // Cleared before OnDoneAction, so a cancel that comes from there finds no chill and does not
    // call GetOut again.
    _chillingCrt = {};
    OnDoneAction();
}

void CapybaraChillingController::UpdateBubble() {
    if (!_isChilling) return;
    const CapyPond* pond = _pond.Get();
    // No pond counts as one with water: the bubble stays hidden and the hearts play.
    const bool empty = pond && pond->IsEmpty();
    ShowBubble(empty);
    if (!empty) {
        if (engine::Particles* fx = heartFx.Get()) fx->Play();
    }
}

void CapybaraChillingController::GetOut() {
    if (BasicPet* p = pet.Get()) {
        // No longer held at the pond's pose, so nothing later puts it back there.
        p->StepOffPose();
        // Without a point the pet stays where it is, but the clean-up below still runs.
        if (NpcActionPoint* point = InteractPoint()) {
            p->GetTransform().SetPositionAndRotation(point->GetTransform().Position(),
                                                     engine::EulerToQuat(point->GetExitActionRot()));
        }
    }
    if (engine::SceneObject* t = tangerine.Get()) t->SetActive(false);
    ShowBubble(false);
    // Only after the pet has been moved, so the agent starts from the exit and not from the pose
    // in the water.
    SetNavAgentEnabled(true);
    _isChilling = false;
}

void CapybaraChillingController::SetNavAgentEnabled(bool enabled) {
    BaseNPC* owner = npc.Get();
    QLNavMeshAgent* agent = owner ? owner->QLAgent.Get() : nullptr;
    if (engine::NavAgent* navAgent = agent ? agent->Agent.Get() : nullptr) navAgent->SetEnabled(enabled);
}

void CapybaraChillingController::ShowBubble(bool shown) {
    MindBubble* bubble = mindBubble.Get();
    if (!bubble) return;
    if (shown) bubble->SetIcon(waterTapIcon);
    bubble->Object().SetActive(shown);
}

void CapybaraChillingController::Describe(engine::Fields<CapybaraChillingController>& f) {
    f.Inherit<PetInteractController>();
    f("chillingAnim", &CapybaraChillingController::chillingAnim)("tangerine", &CapybaraChillingController::tangerine);
    f("mindBubble", &CapybaraChillingController::mindBubble)("waterTapIcon", &CapybaraChillingController::waterTapIcon);
    f("heartFx", &CapybaraChillingController::heartFx);
}

ENGINE_REGISTER(CapybaraChillingController);
