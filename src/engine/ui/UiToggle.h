#pragma once
#include "engine/content/SceneEvent.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

class UiGraphic;

// An on/off control: a click flips it. Its mark graphic is enabled while it is on.
class UiToggle : public UiSelectable, public IPointerClickHandler {
public:
    SceneEvent<bool> onValueChanged;
    Ref<UiGraphic> graphic;

    bool IsOn() const { return isOn_; }
    // Sets the state and raises onValueChanged when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEvent& e) override;
    void OnEnable() override { ShowMark(); }
    static void Describe(Fields<UiToggle>& f);

private:
    void ShowMark();
    bool isOn_ = false;
};

}  // namespace engine
