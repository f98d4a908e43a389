/*
 * Switches the target between two fixed local positions, one for sitting and one for lying, and
 * does nothing without a target.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyIndicatorHelper.h"

#include "engine/content/Fields.h"

void BabyIndicatorHelper::SetSittingPosition() {
    // Relative to the target's parent, so the anchor keeps this offset as the parent moves.
    if (engine::SceneObject* t = target.Get()) t->GetTransform().SetLocalPosition(sittingPos);
}

void BabyIndicatorHelper::SetLyingPosition() {
    if (engine::SceneObject* t = target.Get()) t->GetTransform().SetLocalPosition(lyingPos);
}

void BabyIndicatorHelper::Describe(engine::Fields<BabyIndicatorHelper>& f) {
    f("target", &BabyIndicatorHelper::target)("sittingPos", &BabyIndicatorHelper::sittingPos);
    f("lyingPos", &BabyIndicatorHelper::lyingPos);
    f.Method("SetSittingPosition", &BabyIndicatorHelper::SetSittingPosition);
    f.Method("SetLyingPosition", &BabyIndicatorHelper::SetLyingPosition);
}

ENGINE_REGISTER(BabyIndicatorHelper);
