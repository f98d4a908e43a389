#pragma once
#include <string>

#include "Scripts/UI/UIPanel.h"
#include "engine/ui/UiText.h"

// A one-line toast that closes itself after its duration of unscaled time; showing it again
// replaces the text and restarts the countdown.
class PopupNotification : public UIPanel {
public:
    static constexpr const char* kTweenId = "PopupNotification";

    engine::Ref<engine::UiText> txtMessage;

    static void Show(const std::string& message, float duration);
    void OnAppear(const std::string& message, float duration);
    UiPanelType GetId() override { return UiPanelType::PopupNotification; }

    static void Describe(engine::Fields<PopupNotification>& f);

private:
    using UIPanel::OnAppear;
};
