#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// Hides the sister's missing toy in the pool; for now only the registry's handle on it.
class PoolMissingController : public QLMonoBehaviour {
public:
    static void Describe(engine::Fields<PoolMissingController>& f);
};
