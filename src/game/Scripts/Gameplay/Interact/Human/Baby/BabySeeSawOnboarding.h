#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Relay.h"

class Baby;

// The seesaw lesson: at its quest's start the baby sits crying in the sandpit, and once the
// player lifts it she turns to the seesaw.
class BabySeeSawOnboarding : public QLMonoBehaviour {
public:
    static constexpr float LookAtDelay = 0.3f;

    engine::Ref<::Baby> baby;

    void OnQuestStart();

    static void Describe(engine::Fields<BabySeeSawOnboarding>& f);

private:
    void LookAtSeesaw();
    engine::Connection _onPicked;
};
