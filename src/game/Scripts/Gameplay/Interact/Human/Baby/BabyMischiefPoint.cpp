/*
 * Registers a marker component that has no fields to describe.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyMischiefPoint.h"

#include "engine/content/Fields.h"

void BabyMischiefPoint::Describe(engine::Fields<BabyMischiefPoint>&) {}

ENGINE_REGISTER(BabyMischiefPoint);
