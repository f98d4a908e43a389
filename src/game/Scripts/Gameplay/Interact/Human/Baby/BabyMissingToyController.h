#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// Hides the toy the baby wants; for now only the registry's handle on it.
class BabyMissingToyController : public QLMonoBehaviour {
public:
    static void Describe(engine::Fields<BabyMissingToyController>& f);
};
