#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// The magic bean's plot in the garden; for now only its place.
class MagicBean : public QLMonoBehaviour {
public:
    static void Describe(engine::Fields<MagicBean>& f);
};
