#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// The very first lesson: a guide line on the floor from the player to the baby, while the pet
// houses wait. Shown on the first level only, once a run, until the save says it was done.
class BabyTutorialController : public QLMonoBehaviour {
public:
    // Where the line leads (the baby).
    engine::Ref<engine::SceneObject> babyPoint;

    void ShowIntroGuideLine();
    // The save remembers that the lesson was done.
    void MarkShowIntroGuideLine();
    void HideGuideLine();

    // Whether the line was shown in this run (a new run may show it again).
    static bool ShownThisRun() { return _introGuideLineSessionFlag; }
    static void ResetRunForTests() { _introGuideLineSessionFlag = false; }

    static void Describe(engine::Fields<BabyTutorialController>& f);

private:
    static inline bool _introGuideLineSessionFlag = false;
};
