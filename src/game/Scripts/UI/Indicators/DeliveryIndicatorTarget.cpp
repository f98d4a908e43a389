/*
 * Hands a delivery time to the target's current widget.
 */
#include "Scripts/UI/Indicators/DeliveryIndicatorTarget.h"

#include "Scripts/UI/Indicators/DeliveryIndicator.h"
#include "engine/content/Fields.h"

void DeliveryIndicatorTarget::InitTime(float time) {
    // The cast gives null without a widget or for another kind, and the time is then dropped.
    if (auto* delivery = dynamic_cast<DeliveryIndicator*>(CurrentIndicator())) delivery->Init(time);
}

void DeliveryIndicatorTarget::Describe(engine::Fields<DeliveryIndicatorTarget>& f) {
    f.Inherit<IndicatorTarget>();
    f.Method("InitTime", &DeliveryIndicatorTarget::InitTime);
}

ENGINE_REGISTER(DeliveryIndicatorTarget);
