#pragma once
#include "engine/content/SceneEvent.h"
#include "engine/core/Enum.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

class UiRect;

ENGINE_ENUM(SliderDirection, int, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// A value between a minimum and a maximum, shown by a fill rect and a handle rect anchored at the
// value's fraction, and set by pressing or dragging along the handle's (or the fill's) parent.
class UiSlider : public UiSelectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
    SceneEvent<float> onValueChanged;

    float Value() const { return value_; }
    // Clamps (and rounds, for whole numbers), then raises onValueChanged when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEvent& e) override;
    void OnInitializePotentialDrag(PointerEvent& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEvent& e) override;
    void OnEnable() override { UpdateVisuals(); }
    static void Describe(Fields<UiSlider>& f);

private:
    int Axis() const;
    bool Reversed() const;
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEvent& e);

    float value_ = 0;
};

}  // namespace engine
