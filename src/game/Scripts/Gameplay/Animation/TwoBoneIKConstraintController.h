/*
 * Switches one constraint fully on or off: Enable and Disable only store the weight, and OnUpdate
 * hands it over.
 */
#pragma once
#include "Scripts/Gameplay/Animation/IKConstraintControllerBase.h"
#include "engine/anim/TwoBoneIK.h"

// A carry rig of one two-bone constraint.
class TwoBoneIKConstraintController : public IKConstraintControllerBase {
public:
    engine::Ref<engine::TwoBoneIK> constraint;

    void Enable() override { _weight = 1; }
    void Disable() override { _weight = 0; }
    float Weight() const override { return _weight; }

    void OnUpdate() override;
    static void Describe(engine::Fields<TwoBoneIKConstraintController>& f);

private:
    // Starts at 0, so the rig is off until Enable.
    float _weight = 0;
};
