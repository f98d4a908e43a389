/*
 * Holds an on/off state and keeps the mark graphic enabled to match it. A click goes through
 * SetIsOn, which notifies only on a change, while writing the described isOn property is silent.
 */
#include "engine/ui/UiToggle.h"

#include "engine/content/Fields.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

ENGINE_REGISTER(UiToggle);

void UiToggle::Describe(Fields<UiToggle>& f) {
    f.Inherit<UiSelectable>();
    f.Property<bool>(
        "isOn", [](const UiToggle& t) { return t.IsOn(); }, [](UiToggle& t, bool on) { t.SetIsOnWithoutNotify(on); });
    f("graphic", &UiToggle::graphic)("onValueChanged", &UiToggle::onValueChanged);
    f.Method("SetIsOn", &UiToggle::SetIsOn);
}

void UiToggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // Raised last, so listeners find IsOn and the mark already updated.
    onValueChanged.Invoke(on);
}

void UiToggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowMark();
}

void UiToggle::ShowMark() {
    if (UiGraphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

void UiToggle::OnPointerClick(PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
