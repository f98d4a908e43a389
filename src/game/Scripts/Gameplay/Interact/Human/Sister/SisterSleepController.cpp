/*
 * Puts the sister to sleep on the spot and wakes her on request, with no timer of its own. The
 * start, the set-up and the arrival at the bed all lead to SleepInstant, which handles place, pose
 * and effect. A quest start also turns on her interactable collider; WakeUp turns it off,
 * completes the step and plays the waking animation, whose callback goes on to the bed idle and
 * onWokeUp.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterSleepController.h"

#include <algorithm>

#include "QuorlinSDK/Scripts/QLDebug.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"

NpcActionPoint* SisterSleepController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterSleepPoint.Get() : nullptr;
}

void SisterSleepController::OnStartAction() {
    // A cancel that reaches this controller opens her eyes and hides the effect, so it has to come
    // before SetSleep, or it would undo the sleep.
    CancelCurrentActivity();
    SetSleep();
}

void SisterSleepController::OnReachDestination() {
    NPCBaseInteractController::OnReachDestination();
    SleepInstant();
    if (Sister* s = sister.Get()) s->SetInteractAction(SisterAction::Sleep);
}

void SisterSleepController::SetSleep() {
    if (Sister* s = sister.Get()) s->SetInteractAction(SisterAction::Sleep);
    SleepInstant();
}

void SisterSleepController::SleepInstant() {
    QLDebug::Log("Sister sleep instant");
    Sister* s = sister.Get();
    if (!s) return;
    // The graph and the walking animation are stopped before she is placed and posed, so they are
    // already off when the sleep animation starts.
    s->DisableGraphBehavior();
    s->ForceStopMovingAnim();
    // Without a house or a sleep point she falls asleep where she is.
    if (NpcActionPoint* point = InteractPoint()) PlaceAtMainPoint(*point);
    if (SisterAnimation* animation = Animation()) animation->Sleep();
    Show(sleepEffect, true);
}

// The graph that SleepInstant turned off is not turned on again here.
void SisterSleepController::AwakeInstant() {
    Show(sleepEffect, false);
    if (SisterAnimation* animation = Animation()) animation->EyeAwake();
}

void SisterSleepController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    AwakeInstant();
}

void SisterSleepController::OnQuestStart() {
    OnStartAction();
    SetActiveInteractableCollider(true);
}

void SisterSleepController::WakeUp() {
    Show(sleepEffect, false);
    if (wakeUpQuestStep) wakeUpQuestStep->Done();
    SetActiveInteractableCollider(false);
    // The step and the collider are dealt with before this lookup, so the quest moves on even
    // without an animation; the bed idle and onWokeUp are then left out.
    SisterAnimation* animation = Animation();
    if (!animation) return;
    // The callback runs later, when this controller may be gone, so it captures a Ref and checks
    // it instead of a raw this.
    const engine::Ref<SisterSleepController> self = this;
    animation->WakeUp([self] {
        SisterSleepController* controller = self.Get();
        if (!controller) return;
        if (SisterAnimation* a = controller->Animation()) a->BedIdle();
        controller->onWokeUp.Invoke();
    });
}

void SisterSleepController::LogSisterSleepStatusAtThisLevel() {
    // Without a game manager there is no user data to write to, so nothing is recorded.
    if (!GameManager::HasInstance()) return;
    GameData& data = GameManager::Instance()->data;
    const int level = data.userLevelData.Level();
    std::vector<int>& tracked = data.user.sisterSleepTrackedList;
    // Each level is added once: with 3 and 5 in the list, level 5 changes nothing, while level 7
    // is appended.
    if (std::find(tracked.begin(), tracked.end(), level) == tracked.end()) tracked.push_back(level);
    QLDebug::Log("Log sister sleep level: " + std::to_string(level));
}

void SisterSleepController::Describe(engine::Fields<SisterSleepController>& f) {
    f.Inherit<SisterInteractController>();
    f("wakeUpQuestStep", &SisterSleepController::wakeUpQuestStep)("onWokeUp", &SisterSleepController::onWokeUp);
    f("sleepEffect", &SisterSleepController::sleepEffect);
    f.Method("SetSleep", &SisterSleepController::SetSleep);
    f.Method("SleepInstant", &SisterSleepController::SleepInstant);
    f.Method("AwakeInstant", &SisterSleepController::AwakeInstant);
    f.Method("WakeUp", &SisterSleepController::WakeUp);
    f.Method("LogSisterSleepStatusAtThisLevel", &SisterSleepController::LogSisterSleepStatusAtThisLevel);
    f.Method("OnQuestStart", &SisterSleepController::OnQuestStart);
}

ENGINE_REGISTER(SisterSleepController);
