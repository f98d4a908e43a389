#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// Scene-wired reach changes (a long reach while standing on a ladder): told to the hands through
// the hub, only while the hub exists.
class InteractRangeHelper : public QLMonoBehaviour {
public:
    void IncreaseInteractRange(float multipler);
    void ResetInteractRange();

    static void Describe(engine::Fields<InteractRangeHelper>& f);
};
