#pragma once
#include <string>

#include "Scripts/UI/UIPanelOf.h"
#include "engine/ui/UiText.h"

// A one-line toast that closes itself after its duration of unscaled time; showing it again
// replaces the text and restarts the countdown. Shown with Show(message, duration).
class PopupNotification : public UIPanelOf<PopupNotification, UiPanelType::PopupNotification> {
public:
    static constexpr const char* kTweenId = "PopupNotification";

    engine::Ref<engine::UiText> txtMessage;

    void OnAppear(const std::string& message, float duration);

    static void Describe(engine::Fields<PopupNotification>& f);

private:
    using UIPanel::OnAppear;
};
