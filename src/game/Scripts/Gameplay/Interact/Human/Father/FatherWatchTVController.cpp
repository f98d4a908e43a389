/*
 * Seats the father at the TV, either for a plain watchTime or held there by a quest. OnQuestStart
 * raises _waitTVOpen and picks the TV bubble before SetUp runs; Watching then idles frame by frame
 * until OnQuestComplete drops the flag. The bubble type outlives a single call, so ClearBubble
 * resets it as well as hiding the bubble.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherWatchTVController.h"

#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

NpcActionPoint* FatherWatchTVController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->FatherWatchTVSeat.Get() : nullptr;
}

void FatherWatchTVController::SetUp() {
    Father* f = father.Get();
    if (!f) return;
    if (f->Animation) f->Animation->SitIdle();
    engine::StopRoutine(_watchTVCrt);
    _watchTVCrt = engine::StartRoutine(this, Watching());
    // None means ordinary watching: the routine above is already running and no bubble is wanted.
    if (_bubbleType == BubbleType::None) return;
    if (NpcBubbleController* bubble = f->BubbleController.Get()) {
        if (engine::SceneObject* at = bubblePoint.Get())
            bubble->GetTransform().SetPosition(at->GetTransform().Position());
        bubble->ShowBubble(_bubbleType);
    }
}

engine::Routine FatherWatchTVController::Watching() {
    while (_waitTVOpen) co_await engine::NextFrame{};
    // The time counts from when the flag drops, not from sitting down. If the quest holds him for
    // 40 s, he still watches for the full watchTime after that.
    co_await Yielders::Get(watchTime);
    OnDoneAction();
    ClearBubble();
}

void FatherWatchTVController::OnQuestStart() {
    // This comes before the two fields are set, because a cancel that reaches OnCancelAction here
    // resets _bubbleType to None.
    CancelCurrentActivity();
    _waitTVOpen = true;
    _bubbleType = BubbleType::TV;
    // A false check takes the normal start; otherwise he is set up at the seat directly.
    if (!CheckCanNotBeSeen()) {
        OnStartAction();
        return;
    }
    CancelCurrentActivity();
    SetUpAtPoint();
}

void FatherWatchTVController::OnQuestComplete() {
    // Only releases the loop in Watching; the activity itself goes on until watchTime has passed.
    _waitTVOpen = false;
    ClearBubble();
    onQuestComplete.Invoke();
}

void FatherWatchTVController::ClearBubble() {
    // Without the reset, the next ordinary SetUp would show the quest's bubble again.
    _bubbleType = BubbleType::None;
    if (Father* f = father.Get()) {
        if (NpcBubbleController* bubble = f->BubbleController.Get()) bubble->HideBubble();
    }
}

void FatherWatchTVController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    engine::StopRoutine(_watchTVCrt);
    ClearBubble();
}

void FatherWatchTVController::Describe(engine::Fields<FatherWatchTVController>& f) {
    f.Inherit<FatherInteractController>();
    f("watchTime", &FatherWatchTVController::watchTime)("bubblePoint", &FatherWatchTVController::bubblePoint);
    f("onQuestComplete", &FatherWatchTVController::onQuestComplete);
    f.Method("OnQuestStart", &FatherWatchTVController::OnQuestStart);
    f.Method("OnQuestComplete", &FatherWatchTVController::OnQuestComplete);
    f.Method("SetBubbleTV", &FatherWatchTVController::SetBubbleTV);
    f.Method("ClearBubble", &FatherWatchTVController::ClearBubble);
}

ENGINE_REGISTER(FatherWatchTVController);
