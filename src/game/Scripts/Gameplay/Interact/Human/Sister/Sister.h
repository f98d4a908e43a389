#pragma once
#include "Scripts/Gameplay/Interact/Human/ActingNPC.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterAction.h"

struct LevelNPCData;
class SisterAnimation;
class SisterEatingController;
class SisterSleepController;
class SisterInteractController;
class SisterWantingFlowerController;

// The sister. She may begin a level asleep in her bed; between activities she wanders the house
// on the shared graph, and when it asks she starts one of her random activities.
class Sister : public ActingNPC<SisterAction> {
public:
    engine::Ref<SisterAnimation> Animation;
    engine::Ref<SisterSleepController> SleepController;
    // Her meal, which the eating table asks when it serves a special dish.
    engine::Ref<SisterEatingController> EatingController;
    engine::Ref<SisterInteractController> WatchTVController;
    engine::Ref<SisterInteractController> StudyController;
    // The flower wish the flower situation starts.
    engine::Ref<SisterWantingFlowerController> WantingFlowerController;
    CharacterAnimationBase* NpcAnimation() override;
    // The spawner's set-up with the level's character data: the base, her wandering points, then
    // asleep or awake by the level's first action and the levels she was already woken in.
    void Init(const LevelNPCData& npcData);
    // One of her random activities that may be chosen now, as ChooseActivity draws it; null when none may.
    NPCBaseInteractController* DrawRandomActivity() const { return PickRandomActivity(randomActivities); }

    // Whether a level with this first action starts her asleep, given the levels she has already
    // been woken in: only a sleep level she was not yet woken in.
    static bool StartsAsleep(int sisterInitAction, int level, const std::vector<int>& sleepTrackedLevels);

    static void Describe(engine::Fields<Sister>& f);
    // One of her moments in the log ("sister: WHAT at T s").
    static void LogMoment(const std::string& what) { BaseNPC::LogMoment("sister", what); }

private:
    void InitSleepStatus(const LevelNPCData& npcData);
};
