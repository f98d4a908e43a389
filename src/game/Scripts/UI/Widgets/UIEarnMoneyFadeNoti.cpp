/*
 * Writes the earned amount into the notice's label with a plus sign, so 25 reads "+25".
 */
#include "Scripts/UI/Widgets/UIEarnMoneyFadeNoti.h"

#include <string>

#include "engine/content/Fields.h"

void UIEarnMoneyFadeNoti::SetValue(int value) {
    if (textValue) textValue->SetText("+" + std::to_string(value));
}

void UIEarnMoneyFadeNoti::Describe(engine::Fields<UIEarnMoneyFadeNoti>& f) {
    // Brings in the base's onShow and Complete, which this class does not list itself.
    f.Inherit<UIFadeNotiBase>();
    f("mainContainer", &UIEarnMoneyFadeNoti::mainContainer)("textValue", &UIEarnMoneyFadeNoti::textValue);
}

ENGINE_REGISTER(UIEarnMoneyFadeNoti);
