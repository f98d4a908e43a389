/*
 * Fills a slider with a coroutine; Init stops the previous run first, so two fills never drive one
 * slider.
 */
#include "Scripts/UI/Indicators/DeliveryIndicator.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

void DeliveryIndicator::Init(float time) {
    engine::StopRoutine(_routine);
    if (slider) slider->SetValue(0);
    _routine = engine::StartRoutine(this, Fill(time));
}

engine::Routine DeliveryIndicator::Fill(float time) {
    float elapsed = 0;
    while (elapsed <= time) {
        co_await engine::EndOfFrame{};
        elapsed += engine::Time::DeltaTime();
        // The last pass overshoots, so the value is capped: 1 of 4 seconds gives 0.25, 4.1 gives
        // 1.
        if (slider) slider->SetValue(time > 0 ? std::min(1.0f, elapsed / time) : 1.0f);
    }
}

void DeliveryIndicator::Describe(engine::Fields<DeliveryIndicator>& f) {
    f.Inherit<Indicator>();
    f("slider", &DeliveryIndicator::slider);
}

ENGINE_REGISTER(DeliveryIndicator);
