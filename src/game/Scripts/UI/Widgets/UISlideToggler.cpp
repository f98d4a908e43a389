/*
 * Moves the slider to its on or off end, at once or as a tween. Neither way raises onToggle, so an
 * owner may call them from its click handler without a loop.
 */
#include "Scripts/UI/Widgets/UISlideToggler.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void UISlideToggler::Set(bool isOn) {
    if (!slider) return;
    // A slide still running would go on writing its own values over this one.
    engine::Tweens::Kill(slider.Get());
    slider->SetValue(GetValue(isOn));
}

void UISlideToggler::Toggle(bool isOn) {
    if (!slider) return;
    // Ends an earlier slide first, so that two do not pull the slider towards different ends.
    engine::Tweens::Kill(slider.Get());
    engine::Tweens::To(slider.Get(), &engine::UiSlider::Value, &engine::UiSlider::SetValue, GetValue(isOn), slideTime);
}

void UISlideToggler::Describe(engine::Fields<UISlideToggler>& f) {
    f("slider", &UISlideToggler::slider)("slideTime", &UISlideToggler::slideTime)("onToggle", &UISlideToggler::onToggle);
    f.Method("HandleClicked", &UISlideToggler::HandleClicked);
}

ENGINE_REGISTER(UISlideToggler);
