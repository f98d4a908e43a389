/*
 * Registers the switches of a carry rig by name, leaving their bodies to subclasses.
 */
#include "Scripts/Gameplay/Animation/IKConstraintControllerBase.h"

#include "engine/content/Fields.h"

void IKConstraintControllerBase::Describe(engine::Fields<IKConstraintControllerBase>& f) {
    f.Method("Enable", &IKConstraintControllerBase::Enable);
    f.Method("Disable", &IKConstraintControllerBase::Disable);
}
