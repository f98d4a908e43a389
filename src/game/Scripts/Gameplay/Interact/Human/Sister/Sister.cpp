/*
 * Sets the sister up when a level's character data arrives and registers her animation and
 * activity controllers as named fields. Init runs the base set-up first, then hands over the
 * house's wandering point, then settles whether she starts asleep or awake. The sleep rule is a
 * static function of plain values, so it can be asked without a sister or a game manager.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"

#include <algorithm>

#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterEatingController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterSleepController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterWantingFlowerController.h"
#include "Scripts/Level/LevelConfig.h"
#include "engine/content/Fields.h"

CharacterAnimationBase* Sister::NpcAnimation() { return Animation.Get(); }

void Sister::Init(const LevelNPCData& npcData) {
    ActingNPC::Init();
    HouseManager* house = HouseManager::Instance();
    SetWanderingPoints(house ? house->SisterWanderingPoint.Get() : nullptr);
    InitSleepStatus(npcData);
}

bool Sister::StartsAsleep(int sisterInitAction, int level, const std::vector<int>& sleepTrackedLevels) {
    // Both conditions must hold. With first action Sleep (1) and level 5, a tracked list of {3}
    // starts her asleep, while {3, 5} starts her awake.
    return sisterInitAction == static_cast<int>(SisterAction::Sleep) &&
           std::find(sleepTrackedLevels.begin(), sleepTrackedLevels.end(), level) == sleepTrackedLevels.end();
}

void Sister::InitSleepStatus(const LevelNPCData& npcData) {
    SisterSleepController* sleep = SleepController.Get();
    if (!sleep) return;
    const GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    // gm is tested first, so the user data is read only when a manager exists; without one she
    // starts awake.
    const bool asleep = gm && StartsAsleep(npcData.sisterInitAction, gm->data.userLevelData.Level(),
                                           gm->data.user.sisterSleepTrackedList);
    if (asleep) {
        sleep->SetSleep();
    } else {
        sleep->AwakeInstant();
    }
}

void Sister::Describe(engine::Fields<Sister>& f) {
    f.Inherit<ActingNPC>();
    f("Animation", &Sister::Animation)("SleepController", &Sister::SleepController);
    f("EatingController", &Sister::EatingController)("WatchTVController", &Sister::WatchTVController);
    f("StudyController", &Sister::StudyController)("WantingFlowerController", &Sister::WantingFlowerController);
}

ENGINE_REGISTER(Sister);
