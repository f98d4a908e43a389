#pragma once
#include "Scripts/UI/UIPanel.h"
#include "engine/routine/Routine.h"

// The no-connection notice; it closes itself after 3 s of game time, counted from the last show.
class PopupNoInternet : public UIPanel {
public:
    static constexpr float kCloseDelay = 3;

    static void Show();
    void OnAppear() override;
    UiPanelType GetId() override { return UiPanelType::PopupNoInternet; }

    static void Describe(engine::Fields<PopupNoInternet>& f);

private:
    engine::RoutineHandle _closeCall;
};
