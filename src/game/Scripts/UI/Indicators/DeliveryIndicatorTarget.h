#pragma once
#include "Scripts/UI/Indicators/IndicatorTarget.h"

// The phone as a world target: its indicator shows the delivery's progress.
class DeliveryIndicatorTarget : public IndicatorTarget {
public:
    // Starts the widget's fill over `time` seconds when the indicator is on.
    void InitTime(float time);

    static void Describe(engine::Fields<DeliveryIndicatorTarget>& f);
};
