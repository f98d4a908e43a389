#pragma once
#include <functional>

#include "Scripts/UI/UIPanelOf.h"
#include "engine/ui/UiImage.h"

// The black transition of scripted moments: it opens clear, waits its delay, fades to black over
// 1 s, lets the caller change the scene, holds 0.5 s, fades back over 1 s and closes.
class PopupFadeTransition : public UIPanelOf<PopupFadeTransition, UiPanelType::PopupFadeTransition> {
public:
    static constexpr const char* FadeTweenId = "FadeTransitionTween";
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float HoldSeconds = 0.5f;

    engine::Ref<engine::UiImage> bg;

    // Shown with Show(onFadeComplete, delay), the delay in seconds of game time.
    void OnAppear(std::function<void()> onFadeComplete, float delay);

    static void Describe(engine::Fields<PopupFadeTransition>& f);

private:
    using UIPanel::OnAppear;
};
