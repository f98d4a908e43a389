#include "Scripts/UI/Panels/PopupNoInternet.h"

#include "engine/content/Fields.h"

void PopupNoInternet::OnAppear() {
    UIPanel::OnAppear();
    // A second show restarts the wait, so the notice closes once, 3 s after the last show.
    engine::StopRoutine(_closeCall);
    _closeCall = engine::Delay(this, kCloseDelay, [this] { Close(); });
}

void PopupNoInternet::Describe(engine::Fields<PopupNoInternet>& f) { f.Inherit<UIPanel>(); }

ENGINE_REGISTER(PopupNoInternet);
