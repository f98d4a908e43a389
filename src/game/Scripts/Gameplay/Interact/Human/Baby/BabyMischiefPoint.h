#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// A spot on the baby's mischief walks where it draws or pees; for now only its position.
class BabyMischiefPoint : public QLMonoBehaviour {
public:
    static void Describe(engine::Fields<BabyMischiefPoint>& f);
};
