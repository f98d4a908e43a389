#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// The garden gate; for now only its place.
class GateArea : public QLMonoBehaviour {
public:
    static void Describe(engine::Fields<GateArea>& f);
};
