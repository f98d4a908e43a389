#include "Scripts/Gameplay/Interact/Human/Father/Father.h"

#include <cstdio>
#include <string>

#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherEatingController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherWatchTVController.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

CharacterAnimationBase* Father::NpcAnimation() { return Animation.Get(); }

void Father::Init() {
    BaseNPC::Init();
    HouseManager* house = HouseManager::Instance();
    SetWanderingPoints(house ? house->FatherWanderingPoint.Get() : nullptr);
}

void Father::ChooseActivity() {
    BaseNPC::ChooseActivity();
    StartRandomActivity(randomActivities);
}

void Father::PrepareWandering() {
    BaseNPC::PrepareWandering();
    if (FatherAnimation* animation = Animation.Get()) animation->RandomIdle();
}

void Father::SetInteractAction(FatherAction action) {
    _currentBehaviorAction = action;
    if (const engine::Ref<NPCBaseInteractController>* controller = interactActionControllers.Find(action)) {
        _currentActionController = controller->Get();
    }
}

void Father::CheckCancelCurrentAction() {
    NPCBaseInteractController* current = _currentActionController.Get();
    if (!current) return;
    // Forgotten first: a cancel that starts something else must not find itself current.
    _currentActionController = nullptr;
    current->OnCancelAction();
}

void Father::ClearInteraction() {
    _currentActionController = nullptr;
    _currentBehaviorAction = FatherAction::None;
}

void Father::OnCreate() {
    BaseNPC::OnCreate();
    // Their values may name components made after this one, filled in only once all are made.
    interactActionControllers.OnAfterDeserialize();
    randomActivities.OnAfterDeserialize();
}

void Father::LogMoment(const std::string& what) {
    char at[32];
    std::snprintf(at, sizeof at, "%.2f", engine::Time::GameTime());
    engine::Log::Info("father: " + what + " at " + at + " s");
}

void Father::Describe(engine::Fields<Father>& f) {
    f.Inherit<BaseNPC>();
    f("Animation", &Father::Animation)("EatingController", &Father::EatingController);
    f("WatchTVController", &Father::WatchTVController)("ChangeController", &Father::ChangeController);
    f("interactActionControllers", &Father::interactActionControllers)("randomActivities", &Father::randomActivities);
}

ENGINE_REGISTER(Father);
