#pragma once
#include "Scripts/UI/Indicators/Indicator.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UiSlider.h"

// The phone's indicator while goods are on their way: its slider fills over the delivery time.
class DeliveryIndicator : public Indicator {
public:
    engine::Ref<engine::UiSlider> slider;

    // Restarts the fill from 0 to reach 1 after `time` seconds.
    void Init(float time);

    static void Describe(engine::Fields<DeliveryIndicator>& f);

private:
    engine::Routine Fill(float time);

    engine::RoutineHandle _routine;
};
