#pragma once
#include <vector>

#include "Scripts/Gameplay/Animation/IKConstraintControllerBase.h"
#include "engine/anim/TwoBoneIK.h"

// A carry rig of several two-bone constraints switched together (both arms round a box).
class TwoBoneIKConstraintGroupController : public IKConstraintControllerBase {
public:
    std::vector<engine::Ref<engine::TwoBoneIK>> constraints;

    void Enable() override { _weight = 1; }
    void Disable() override { _weight = 0; }
    float Weight() const override { return _weight; }

    void OnUpdate() override;
    static void Describe(engine::Fields<TwoBoneIKConstraintGroupController>& f);

private:
    float _weight = 0;
};
