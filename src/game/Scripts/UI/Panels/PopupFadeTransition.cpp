/*
 * Runs the shared cover fade with fixed fade and hold times, so the caller chooses only the delay
 * and what happens at black. With a delay of 2 s the screen is black at 3 s, starts to clear at
 * 3.5 s and the panel closes at 4.5 s.
 */
#include "Scripts/UI/Panels/PopupFadeTransition.h"

#include "Scripts/UI/Panels/CoverFade.h"
#include "engine/content/Fields.h"

void PopupFadeTransition::OnAppear(std::function<void()> onFadeComplete, float delay) {
    UIPanel::OnAppear();
    engine::Ref<PopupFadeTransition> self = this;
    PlayCoverFade(bg.Get(), FadeTweenId,
                  {.delay = delay,
                   .fadeIn = FadeSeconds,
                   .hold = HoldSeconds,
                   .fadeOut = FadeSeconds,
                   .atBlack = std::move(onFadeComplete),
                   .atEnd = [self] {
                       if (self) self->Close();
                   }});
}

void PopupFadeTransition::Describe(engine::Fields<PopupFadeTransition>& f) {
    f.Inherit<UIPanel>();
    f("bg", &PopupFadeTransition::bg);
}

ENGINE_REGISTER(PopupFadeTransition);
