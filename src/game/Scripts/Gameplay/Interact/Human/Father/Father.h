#pragma once
#include <string>

#include "Scripts/Gameplay/Interact/Human/ActingNPC.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherAction.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"

class FatherAnimation;
class FatherEatingController;
class FatherInteractController;
class FatherWatchTVController;

// The father: wanders the house between his activities and idles in one of his idle poses;
// when his graph asks, he starts one of his random activities.
class Father : public ActingNPC<FatherAction> {
public:
    engine::Ref<FatherAnimation> Animation;
    // His eating activity, which the eating table asks when it serves a special dish, and his
    // clothes change; set in the scene once those activities exist.
    engine::Ref<FatherEatingController> EatingController;
    engine::Ref<FatherWatchTVController> WatchTVController;
    engine::Ref<FatherInteractController> ChangeController;
    CharacterAnimationBase* NpcAnimation() override;
    // The base set-up, then his wandering points into his graph.
    void Init() override;
    void PrepareWandering() override;

    static void Describe(engine::Fields<Father>& f);

    // One of his moments in the log ("father: WHAT at T s").
    static void LogMoment(const std::string& what);
};
