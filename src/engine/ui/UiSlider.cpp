/*
 * Keeps a slider's value inside its range, turns it into anchors for the fill and the handle, and
 * turns pointer positions back into a value. Each change of the value goes through Set, which
 * clamps, stores, redraws and then notifies. A press or drag runs from SetFromPointer through
 * SetNormalizedValue to SetValue and so can raise onValueChanged, while writing the described
 * value property stays silent.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace engine {

ENGINE_REGISTER(UiSlider);

void UiSlider::Describe(Fields<UiSlider>& f) {
    f.Inherit<UiSelectable>();
    f("minValue", &UiSlider::minValue)("maxValue", &UiSlider::maxValue)("wholeNumbers", &UiSlider::wholeNumbers);
    f("direction", &UiSlider::direction)("fillRect", &UiSlider::fillRect)("handleRect", &UiSlider::handleRect);
    f("onValueChanged", &UiSlider::onValueChanged);
    f.Property<float>(
        "value", [](const UiSlider& s) { return s.Value(); }, [](UiSlider& s, float v) { s.SetValueWithoutNotify(v); });
    f.Method("SetValue", &UiSlider::SetValue);
}

int UiSlider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool UiSlider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float UiSlider::Clamp(float value) const {
    // Sorted first because std::clamp needs its low bound below its high one, and minValue may be
    // the larger.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::nearbyint(value) : value;
}

void UiSlider::Set(float value, bool notify) {
    value = Clamp(value);
    const bool changed = value != value_;
    value_ = value;
    // Runs before the event, so a listener finds the visuals already moved.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void UiSlider::SetValue(float value) { Set(value, true); }
void UiSlider::SetValueWithoutNotify(float value) { Set(value, false); }

float UiSlider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // A backwards range works too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void UiSlider::SetNormalizedValue(float fraction) { SetValue(minValue + (maxValue - minValue) * fraction); }

void UiSlider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = Axis();
    if (UiRect* fill = fillRect.Get()) {
        Vec2 min(0, 0), max(1, 1);
        auto* image = fill->Object().GetComponent<UiImage>();
        // A filled image draws the fraction itself, so its rect keeps the full anchors. Other
        // fills have one edge moved: at 0.25 the fill ends at 0.25, or starts at 0.75 when
        // reversed.
        if (image && image->type == ImageType::Filled) {
            image->SetFillAmount(n);
        } else if (Reversed()) {
            min[axis] = 1 - n;
        } else {
            max[axis] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (UiRect* handle = handleRect.Get()) {
        Vec2 min(0, 0), max(1, 1);
        // Equal anchors pin the handle to one point along the axis; across it the anchors still
        // span the parent.
        min[axis] = max[axis] = Reversed() ? 1 - n : n;
        handle->SetAnchors(min, max);
    }
}

void UiSlider::SetFromPointer(const PointerEvent& e) {
    // Anchors are fractions of the parent, so the pointer is measured against that same rect.
    UiRect* track = handleRect ? handleRect->ParentRect() : fillRect ? fillRect->ParentRect() : GetComponent<UiRect>();
    Vec2 local;
    if (!track || !track->ScreenPointToLocalPoint(e.position, e.pressCamera, local)) return;
    const Rect r = track->GetRect();
    const int axis = Axis();
    if (r.Size()[axis] <= 0) return;
    float n = std::clamp((local[axis] - r.Min()[axis]) / r.Size()[axis], 0.0f, 1.0f);
    // Mirrors the pointer as UpdateVisuals mirrors the handle, so the handle lands under it.
    if (Reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void UiSlider::OnPointerDown(PointerEvent& e) {
    UiSelectable::OnPointerDown(e);
    if (IsActiveAndEnabled() && IsInteractable()) SetFromPointer(e);
}

void UiSlider::OnDrag(PointerEvent& e) {
    if (IsActiveAndEnabled() && IsInteractable()) SetFromPointer(e);
}

}  // namespace engine
