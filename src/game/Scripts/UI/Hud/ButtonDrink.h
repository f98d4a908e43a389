#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class UIAnimationScaleLoop;

// The drink button's pulse, started and stopped by whoever wants the player to drink.
class ButtonDrink : public QLMonoBehaviour {
public:
    engine::Ref<UIAnimationScaleLoop> scaleLoop;

    void StartAnim();
    void StopAnim();

    static void Describe(engine::Fields<ButtonDrink>& f);
};
