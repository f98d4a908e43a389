#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// The family's dining table where dishes are served; for now only its place.
class EatingTable : public QLMonoBehaviour {
public:
    static void Describe(engine::Fields<EatingTable>& f);
};
