#pragma once
#include <functional>

#include "Scripts/UI/UIPanelOf.h"
#include "engine/ui/UiImage.h"

// A black full-screen cover: it fades in, lets the caller change the scene while all is black,
// holds, tells the caller it is about to clear, fades out and closes. A new fade replaces a
// running one, whose callbacks are then dropped.
class PopupFade : public UIPanelOf<PopupFade, UiPanelType::PopupFade> {
public:
    static constexpr const char* FadeTweenId = "FadeTween";

    engine::Ref<engine::UiImage> bg;

    // Shown with Show(onEndFadeIn, onStartFadeOut, fadeInTime, holdTime, fadeOutTime), times in
    // seconds of game time.
    void OnAppear(std::function<void()> onEndFadeIn, std::function<void()> onStartFadeOut, float fadeInTime,
                  float holdTime, float fadeOutTime);

    static void Describe(engine::Fields<PopupFade>& f);

private:
    using UIPanel::OnAppear;
    void Init();

    float _fadeInTime = 0;
    float _holdTime = 0;
    float _fadeOutTime = 0;
    std::function<void()> _onEndFadeIn;
    std::function<void()> _onStartFadeOut;
};
