/*
 * Gives all constraints of the group the same stored weight on every update, so they switch
 * together; empty entries in the list are skipped.
 */
#include "Scripts/Gameplay/Animation/TwoBoneIKConstraintGroupController.h"

#include "engine/content/Fields.h"

void TwoBoneIKConstraintGroupController::OnUpdate() {
    for (const auto& c : constraints) {
        if (c) c->SetWeight(_weight);
    }
}

void TwoBoneIKConstraintGroupController::Describe(engine::Fields<TwoBoneIKConstraintGroupController>& f) {
    f.Inherit<IKConstraintControllerBase>();
    f("constraints", &TwoBoneIKConstraintGroupController::constraints);
}

ENGINE_REGISTER(TwoBoneIKConstraintGroupController);
