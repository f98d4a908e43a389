#pragma once
#include "Scripts/UI/UIPanelOf.h"
#include "engine/routine/Routine.h"

// The no-connection notice; it closes itself after 3 s of game time, counted from the last show.
class PopupNoInternet : public UIPanelOf<PopupNoInternet, UiPanelType::PopupNoInternet> {
public:
    static constexpr float kCloseDelay = 3;

    void OnAppear() override;

    static void Describe(engine::Fields<PopupNoInternet>& f);

private:
    engine::RoutineHandle _closeCall;
};
