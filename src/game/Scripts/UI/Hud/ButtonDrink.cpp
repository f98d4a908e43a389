/*
 * Passes start and stop on to scaleLoop, whose Kill also puts the scale back at 1; with no loop
 * set, both calls do nothing.
 */
#include "Scripts/UI/Hud/ButtonDrink.h"

#include "Scripts/UI/Animation/UIAnimationScaleLoop.h"
#include "engine/content/Fields.h"

void ButtonDrink::StartAnim() {
    if (UIAnimationScaleLoop* loop = scaleLoop.Get()) loop->PlayAnim();
}

void ButtonDrink::StopAnim() {
    if (UIAnimationScaleLoop* loop = scaleLoop.Get()) loop->Kill();
}

void ButtonDrink::Describe(engine::Fields<ButtonDrink>& f) {
    f("scaleLoop", &ButtonDrink::scaleLoop);
    f.Method("StartAnim", &ButtonDrink::StartAnim);
    f.Method("StopAnim", &ButtonDrink::StopAnim);
}

ENGINE_REGISTER(ButtonDrink);
