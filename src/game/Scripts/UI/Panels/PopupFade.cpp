/*
 * Stores the caller's callbacks and times, then hands them to the shared cover fade on the panel's
 * image, whose end closes the panel.
 */
#include "Scripts/UI/Panels/PopupFade.h"

#include "Scripts/UI/Panels/CoverFade.h"
#include "engine/content/Fields.h"

void PopupFade::OnAppear(std::function<void()> onEndFadeIn, std::function<void()> onStartFadeOut, float fadeInTime,
                         float holdTime, float fadeOutTime) {
    // The members are filled before the base call and Init(), because Init() takes no arguments
    // and reads them.
    _onEndFadeIn = std::move(onEndFadeIn);
    _onStartFadeOut = std::move(onStartFadeOut);
    _fadeInTime = fadeInTime;
    _holdTime = holdTime;
    _fadeOutTime = fadeOutTime;
    UIPanel::OnAppear();
    Init();
}

void PopupFade::Init() {
    engine::Ref<PopupFade> self = this;
    PlayCoverFade(bg.Get(), FadeTweenId,
                  {.fadeIn = _fadeInTime,
                   .hold = _holdTime,
                   .fadeOut = _fadeOutTime,
                   .atBlack = _onEndFadeIn,
                   .beforeClear = _onStartFadeOut,
                   .atEnd = [self] {
                       // The end comes after all three times have passed, so the panel is tested
                       // in case it is gone by then.
                       if (self) self->Close();
                   }});
}

void PopupFade::Describe(engine::Fields<PopupFade>& f) {
    f.Inherit<UIPanel>();
    f("bg", &PopupFade::bg);
}

ENGINE_REGISTER(PopupFade);
