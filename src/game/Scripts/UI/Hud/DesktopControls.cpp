/*
 * Follows the last used input device to choose which control hints are shown, and each frame turns
 * input into two effects: reporting progress to the control tutorial and capturing the cursor on a
 * click. Both effects are skipped while touch is the last device.
 */
#include "Scripts/UI/Hud/DesktopControls.h"

#include "Scripts/GameManager.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "engine/content/Fields.h"
#include "engine/input/InputAction.h"
#include "engine/ui/EventSystem.h"

void DesktopControls::OnEnable() {
    engine::InputSystem& input = engine::InputSystem::Get();
    // The signal reports only changes, so the present device is applied by hand first.
    ShowControlsFor(input.LastDevice());
    ListenWhileEnabled(input.deviceChanged, &DesktopControls::ShowControlsFor);
}

void DesktopControls::ShowControlsFor(engine::InputDevice device) {
    const bool touch = device != engine::InputDevice::KeyboardMouse;
    for (const auto& control : touchControls) {
        if (control) control->SetActive(touch);
    }
    for (const auto& control : keyboardMouseControls) {
        if (control) control->SetActive(!touch);
    }
}

// Without a GUIManager an open playScreen is enough; with one it must also be the current screen,
// with no popup that a back press would close.
bool DesktopControls::InPlay() {
    GUIManager* gui = GUIManager::TryInstance();
    return playScreen && playScreen->IsOpen() &&
           (!gui || (gui->GetCurrentScreen() == playScreen.Get() && !gui->HasPopupToAnswer()));
}

void DesktopControls::OnUpdate() {
    engine::InputSystem& input = engine::InputSystem::Get();
    if (input.LastDevice() == engine::InputDevice::Touch) return;

    GameManager* gm = Gm();
    const auto moving = [](const engine::InputAction* a) { return a && a->IsInProgress(); };
    // controlTutFinished ends these calls once the tutorial is done.
    if (gm && !gm->data.user.controlTutFinished && playScreen &&
        (moving(moveInput) || moving(lookInput) || moving(mouseLookInput)))
        playScreen->CheckCompleteControlTut();

    // This return comes after the tutorial check, which must also run for a controller and while
    // the cursor is captured.
    if (input.CursorCaptured() || input.LastDevice() != engine::InputDevice::KeyboardMouse) return;
    const engine::PointerState* mouse = input.FindPointer(engine::kMousePointer);
    // Only the frame of the press counts, so a button held since before play resumed captures
    // nothing.
    if (!mouse || !mouse->downThisFrame || !InPlay()) return;
    engine::EventSystem* events = engine::EventSystem::Find();
    if (events && events->IsPointerOverUi(engine::kMousePointer)) return;
    input.SetCursorCaptured(true);
}

void DesktopControls::Describe(engine::Fields<DesktopControls>& f) {
    f("playScreen", &DesktopControls::playScreen)("touchControls", &DesktopControls::touchControls);
    f("moveInput", &DesktopControls::moveInput)("lookInput", &DesktopControls::lookInput);
    f("mouseLookInput", &DesktopControls::mouseLookInput)("keyboardMouseControls",
                                                          &DesktopControls::keyboardMouseControls);
}

ENGINE_REGISTER(DesktopControls);
