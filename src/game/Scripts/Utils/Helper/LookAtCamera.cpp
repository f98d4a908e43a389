/*
 * Runs the inherited start and then one update at once, in that order.
 */
#include "Scripts/Utils/Helper/LookAtCamera.h"

#include "engine/content/Fields.h"

void LookAtCamera::OnStart() {
    FaceCamera::OnStart();
    OnUpdate();
}

void LookAtCamera::Describe(engine::Fields<LookAtCamera>&) {}

ENGINE_REGISTER(LookAtCamera);
