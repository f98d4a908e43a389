/*
 * Runs the sister's wish for a lost toy, from picking the toy to holding it. OnStartAction picks
 * an unpicked toy, gives it to the pool controller and brings her to the waiting point;
 * StandPoolInstant shows the wish and, outside a quest, starts a time limit. GetToy ends the wish
 * and HoldToy shows the toy in her hand until a second timer finishes the activity. Both timers
 * share _waitingToyCrt, so one stop covers whichever is running.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterMissingToyController.h"

#include "QuorlinSDK/Scripts/QLDebug.h"
#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/BubbleType.h"
#include "Scripts/Gameplay/Interact/Human/Sister/PoolMissingController.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

NpcActionPoint* SisterMissingToyController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterMissingItemPoint.Get() : nullptr;
}

void SisterMissingToyController::OnCreate() {
    SisterInteractController::OnCreate();
    // Its values may name objects made after this one, filled in only once all are made.
    toysOnHand.OnAfterDeserialize();
    // Comes after the map is filled, because it hides the props by walking through that map.
    HideToysOnHand();
}

void SisterMissingToyController::OnStartAction() {
    CancelCurrentActivity();
    Sister* s = sister.Get();
    if (!s) return;
    HouseManager* house = HouseManager::Instance();
    // Kept in a member so that GetToy can clear the same pool later.
    _poolMissingController = house ? house->PoolMissingController.Get() : nullptr;
    BasicToy* toy = house ? house->GetRandomUnpickedToy() : nullptr;
    PoolMissingController* pool = _poolMissingController.Get();
    if (!toy || !pool) {
        // No toy to lose, or no pool to lose it in: no wish, she wanders on.
        s->EnableGraphBehavior();
        return;
    }
    toy->IsInQuest = true;
    pool->Init(toy);
    // Set before she is sent or set up, since the bubble is chosen from this type.
    MissingToy = toy->toyType;
    QLDebug::Log("Missing toy: " + engine::EnumName(MissingToy));
    if (s->CurrentBehaviorAction() == SisterAction::MissingToy) {
        SetUpAtPoint();
    } else {
        GoToInteractPoint();
    }
}

void SisterMissingToyController::StandPoolInstant() {
    if (SisterAnimation* animation = Animation()) animation->EndAction();
    SetActiveInteractableCollider(true);
    MoveBubble(bubblePoint);
    // A toy without a picture of its own shows no bubble.
    BubbleType bubble = BubbleType::None;
    // The toy type is matched to a bubble by name: a toy whose enum name also exists in BubbleType
    // gets that picture, and a name that fails to parse shows none.
    if (engine::EnumParse(engine::EnumName(MissingToy), bubble) && bubble != BubbleType::None) {
        ShowBubble(bubble, bubblePoint);
    }
    engine::StopRoutine(_waitingToyCrt);
    // A wish from a quest has no time limit; she waits until the toy comes or the activity is
    // cancelled.
    if (!_waitForPlayerLongTerm) _waitingToyCrt = engine::StartRoutine(this, WaitingToy());
}

// The time limit of an ordinary wish: when it runs out, the activity ends without a toy.
engine::Routine SisterMissingToyController::WaitingToy() {
    co_await Yielders::Get(kWaitingTime);
    OnDoneAction();
}

void SisterMissingToyController::OnQuestStart() {
    // Set before the start, because StandPoolInstant reads it to decide whether to run the time
    // limit.
    _waitForPlayerLongTerm = true;
    OnStartAction();
}

void SisterMissingToyController::GetToy(ToyType toy) {
    // Only an ordinary wish pays this reward. The flag must be read here, before it is cleared
    // below for the next wish.
    if (!_waitForPlayerLongTerm) GetReward();
    if (bringToyToSisterStep) bringToyToSisterStep->Done();
    _waitForPlayerLongTerm = false;
    onGetToy.Invoke();
    if (PoolMissingController* pool = _poolMissingController.Get()) pool->Clear();
    // The waiting timer is stopped before HoldToy reuses its handle; left running, it could end
    // the activity while she holds the toy.
    engine::StopRoutine(_waitingToyCrt);
    HoldToy(toy);
}

void SisterMissingToyController::HoldToy(ToyType toy) {
    if (SisterAnimation* animation = Animation()) animation->ToyIdle();
    HideToysOnHand();
    // A toy without an entry in the map shows no prop, but she still plays the pose for the full
    // hold time.
    if (const engine::Ref<engine::SceneObject>* prop = toysOnHand.Find(toy)) Show(*prop, true);
    _waitingToyCrt = engine::StartRoutine(this, HoldingToy());
}

engine::Routine SisterMissingToyController::HoldingToy() {
    co_await Yielders::Get(kHoldTime);
    HideToysOnHand();
    OnDoneAction();
}

void SisterMissingToyController::HideToysOnHand() {
    for (const auto& [type, prop] : toysOnHand) Show(prop, false);
}

void SisterMissingToyController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    // Stops either the wait or the hold, so neither can finish an activity that has already been
    // cancelled.
    engine::StopRoutine(_waitingToyCrt);
    HideToysOnHand();
    HideBubble();
}

void SisterMissingToyController::OnDoneAction() {
    SisterInteractController::OnDoneAction();
    // Covers the wish that runs out of time, where the bubble may still be showing.
    HideBubble();
}

std::vector<const QuestStepConfig*> SisterMissingToyController::StepsItCompletes() const {
    // Without a step the list is empty, so callers never receive a null entry.
    if (!bringToyToSisterStep) return {};
    return {bringToyToSisterStep};
}

void SisterMissingToyController::Describe(engine::Fields<SisterMissingToyController>& f) {
    f.Inherit<SisterInteractController>();
    f("bubblePoint", &SisterMissingToyController::bubblePoint)("onGetToy", &SisterMissingToyController::onGetToy);
    f("bringToyToSisterStep", &SisterMissingToyController::bringToyToSisterStep);
    f("toysOnHand", &SisterMissingToyController::toysOnHand);
    f.Method("OnQuestStart", &SisterMissingToyController::OnQuestStart);
}

ENGINE_REGISTER(SisterMissingToyController);
