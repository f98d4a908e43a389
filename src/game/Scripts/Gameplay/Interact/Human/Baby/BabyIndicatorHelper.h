#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// Moves the baby's indicator anchor for its posture.
class BabyIndicatorHelper : public QLMonoBehaviour {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Vec3 sittingPos{0, 0.5f, 0};
    engine::Vec3 lyingPos{0, 0.3f, 0.4f};

    void SetSittingPosition();
    void SetLyingPosition();

    static void Describe(engine::Fields<BabyIndicatorHelper>& f);
};
