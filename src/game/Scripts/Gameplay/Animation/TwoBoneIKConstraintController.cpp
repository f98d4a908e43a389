/*
 * Writes the weight chosen by Enable or Disable to the constraint on every update, so a weight set
 * elsewhere lasts only until the next one.
 */
#include "Scripts/Gameplay/Animation/TwoBoneIKConstraintController.h"

#include "engine/content/Fields.h"

void TwoBoneIKConstraintController::OnUpdate() {
    if (engine::TwoBoneIK* c = constraint.Get()) c->SetWeight(_weight);
}

void TwoBoneIKConstraintController::Describe(engine::Fields<TwoBoneIKConstraintController>& f) {
    f.Inherit<IKConstraintControllerBase>();
    f("constraint", &TwoBoneIKConstraintController::constraint);
}

ENGINE_REGISTER(TwoBoneIKConstraintController);
