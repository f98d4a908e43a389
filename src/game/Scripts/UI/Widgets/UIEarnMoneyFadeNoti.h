/*
 * Adds an amount label to the fading notice and supplies the rect that the base leaves abstract.
 */
#pragma once
#include "Scripts/UI/Widgets/UIFadeNotiBase.h"
#include "engine/ui/UiText.h"

// The floating "+amount" of money just earned.
class UIEarnMoneyFadeNoti : public UIFadeNotiBase {
public:
    engine::Ref<engine::UiRect> mainContainer;
    engine::Ref<engine::UiText> textValue;

    // Null when no rect is set; UIFadeNotiPanel then skips the positioning.
    engine::UiRect* MainContainer() override { return mainContainer.Get(); }
    void SetValue(int value);

    static void Describe(engine::Fields<UIEarnMoneyFadeNoti>& f);
};
