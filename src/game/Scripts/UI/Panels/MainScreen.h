#pragma once
#include "Scripts/UI/UIPanelOf.h"

// The title screen: start and settings. Shown by the manager's go-back-to-the-last-screen.
class MainScreen : public UIPanelOf<MainScreen, UiPanelType::MainScreen> {
public:
    void OnAppear() override;
    // Opens the HUD when the device has a connection, else the no-connection notice.
    void StartGame();
    void ShowSetting();

    static void Describe(engine::Fields<MainScreen>& f);
};
