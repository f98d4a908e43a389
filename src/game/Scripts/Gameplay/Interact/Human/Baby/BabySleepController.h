#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// Whether the baby sleeps. Sleepiness and the cradle come with the sleep episode.
class BabySleepController : public QLMonoBehaviour {
public:
    bool IsSleeping = false;

    static void Describe(engine::Fields<BabySleepController>& f);
};
