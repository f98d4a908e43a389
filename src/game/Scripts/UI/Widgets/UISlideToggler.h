#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/content/SceneEvent.h"
#include "engine/ui/UiSlider.h"

// An on/off switch drawn as a slider that slides to 1 (on) or 0 (off). A click only reports;
// the owner decides the new state and calls Toggle or Set.
class UISlideToggler : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiSlider> slider;
    float slideTime = 0.2f;
    engine::SceneEvent<> onToggle;

    // At once.
    void Set(bool isOn);
    // Slides over slideTime.
    void Toggle(bool isOn);
    static float GetValue(bool isOn) { return isOn ? 1.0f : 0.0f; }
    // The switch's click.
    void HandleClicked() { onToggle.Invoke(); }

    static void Describe(engine::Fields<UISlideToggler>& f);
};
