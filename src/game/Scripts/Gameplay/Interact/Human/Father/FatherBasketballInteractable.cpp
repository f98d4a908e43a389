/*
 * Brings the player's basketball into the father's game by two routes: a hand-over through
 * Interact, or a loose ball entering the trigger. CanInteract gates the first route on the carried
 * item, while the second looks for the ball itself and turns down one still in the hands. Both end
 * the same way, with StartPlayingBall on the controller and then the quest step marked done.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherBasketballInteractable.h"

#include "Scripts/Gameplay/Interact/Human/Father/Father.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherBasketballController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/Basketball.h"
#include "Scripts/Gameplay/Interact/InteractableCollider.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"

bool FatherBasketballInteractable::CanInteract(InteractData* interactData) {
    return interactData && dynamic_cast<Basketball*>(interactData->CarryingItem()) != nullptr;
}

void FatherBasketballInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    auto* ball = interactData ? dynamic_cast<Basketball*>(interactData->CarryingItem()) : nullptr;
    if (!ball) return;
    Father::LogMoment("is handed the basketball");
    // Held by Ref across the release, because the carried-item pointer is read before the hand
    // lets go. The release comes before StartPlayingBall, so that the controller takes a ball the
    // player no longer holds.
    const engine::Ref<Basketball> kept = ball;
    if (Player* player = interactData->GetPlayer(); player && player->Interact) {
        player->Interact->ForceReleaseOnHandItem(false);
    }
    if (FatherBasketballController* controller = basketballController.Get()) controller->StartPlayingBall(kept.Get());
    if (throwBallToFatherStep) throwBallToFatherStep->Done();
}

void FatherBasketballInteractable::OnTriggerEnter(engine::Collider& other) {
    // While this object is inactive, a ball coming in starts nothing and completes no step.
    if (!Object().ActiveInHierarchy()) return;
    // The collider that touched may sit on a child of the ball, so the search climbs through the
    // parents.
    auto* ball = other.Object().GetComponentInParent<Basketball>();
    if (!ball) {
        // The ball's interactable collider stands for the ball.
        if (auto* extra = other.Object().GetComponent<InteractableCollider>())
            ball = dynamic_cast<Basketball*>(extra->ParentInteractable.Get());
    }
    // A ball still in the hands is handed over through Interact, not by walking in with it.
    if (!ball || ball->IsInHand()) return;
    Father::LogMoment("the basketball came into his zone");
    if (FatherBasketballController* controller = basketballController.Get()) controller->StartPlayingBall(ball);
    if (throwBallToFatherStep) throwBallToFatherStep->Done();
}

std::vector<const QuestStepConfig*> FatherBasketballInteractable::StepsItCompletes() const {
    // An unset step gives an empty list, so callers get no null entry.
    if (!throwBallToFatherStep) return {};
    return {throwBallToFatherStep};
}

void FatherBasketballInteractable::Describe(engine::Fields<FatherBasketballInteractable>& f) {
    f.Inherit<BasicInteractable>();
    f("basketballController", &FatherBasketballInteractable::basketballController);
    f("throwBallToFatherStep", &FatherBasketballInteractable::throwBallToFatherStep);
}

ENGINE_REGISTER(FatherBasketballInteractable);
