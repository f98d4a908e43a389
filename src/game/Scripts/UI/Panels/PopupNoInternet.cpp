#include "Scripts/UI/Panels/PopupNoInternet.h"

#include "Scripts/UI/GUIManager.h"
#include "engine/content/Fields.h"

void PopupNoInternet::Show() {
    GUIManager* gui = GUIManager::Instance();
    if (UIPanel* panel = gui ? gui->NewPanel(UiPanelType::PopupNoInternet) : nullptr) panel->OnAppear();
}

void PopupNoInternet::OnAppear() {
    UIPanel::OnAppear();
    // A second show restarts the wait, so the notice closes once, 3 s after the last show.
    engine::StopRoutine(_closeCall);
    _closeCall = engine::Delay(this, kCloseDelay, [this] { Close(); });
}

void PopupNoInternet::Describe(engine::Fields<PopupNoInternet>& f) { f.Inherit<UIPanel>(); }

ENGINE_REGISTER(PopupNoInternet);
