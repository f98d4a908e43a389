/*
 * Handles the two buttons of the title screen, each playing the button sound and then opening
 * another panel. Start depends on GameManager::NetworkAvailable; settings open either way.
 */
#include "Scripts/UI/Panels/MainScreen.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupNoInternet.h"
#include "Scripts/UI/Panels/PopupSetting.h"
#include "engine/content/Fields.h"
#include "engine/input/InputSystem.h"

void MainScreen::OnAppear() {
    UIPanel::OnAppear();
    // Its buttons are pressed with the pointer.
    engine::InputSystem::Get().SetCursorCaptured(false);
}

void MainScreen::StartGame() {
    AudioAssistant::Shot(TypeSound::Button);
    // The connection is checked at each press, so a player who gets back online can simply press
    // start again.
    if (GameManager::NetworkAvailable()) {
        PlayScreen::Show();
    } else {
        PopupNoInternet::Show();
    }
}

void MainScreen::ShowSetting() {
    AudioAssistant::Shot(TypeSound::Button);
    PopupSetting::Show();
}

void MainScreen::Describe(engine::Fields<MainScreen>& f) {
    f.Inherit<UIPanel>();
    f.Method("StartGame", &MainScreen::StartGame);
    f.Method("ShowSetting", &MainScreen::ShowSetting);
}

ENGINE_REGISTER(MainScreen);
