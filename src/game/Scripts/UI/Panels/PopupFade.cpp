#include "Scripts/UI/Panels/PopupFade.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void PopupFade::OnAppear(std::function<void()> onEndFadeIn, std::function<void()> onStartFadeOut, float fadeInTime,
                         float holdTime, float fadeOutTime) {
    _onEndFadeIn = std::move(onEndFadeIn);
    _onStartFadeOut = std::move(onStartFadeOut);
    _fadeInTime = fadeInTime;
    _holdTime = holdTime;
    _fadeOutTime = fadeOutTime;
    UIPanel::OnAppear();
    Init();
}

void PopupFade::Init() {
    engine::Tweens::KillById(FadeTweenId);
    engine::UiImage* cover = bg.Get();
    if (cover) cover->SetColor({0, 0, 0, 0});

    engine::Ref<PopupFade> self = this;
    engine::Sequence fade = engine::Tweens::NewSequence();
    if (cover) {
        fade.Append(engine::Tweens::ToAlpha(cover, &engine::UiImage::color, 1.0f, _fadeInTime));
    } else {
        fade.AppendInterval(_fadeInTime);
    }
    fade.AppendCallback([onEndFadeIn = _onEndFadeIn] {
        if (onEndFadeIn) onEndFadeIn();
    });
    fade.AppendInterval(_holdTime);
    fade.AppendCallback([onStartFadeOut = _onStartFadeOut] {
        if (onStartFadeOut) onStartFadeOut();
    });
    if (cover) {
        fade.Append(engine::Tweens::ToAlpha(cover, &engine::UiImage::color, 0.0f, _fadeOutTime));
    } else {
        fade.AppendInterval(_fadeOutTime);
    }
    fade.AppendCallback([self] {
        if (self) self->Close();
    });
    fade.SetId(FadeTweenId);
}

void PopupFade::Describe(engine::Fields<PopupFade>& f) {
    f.Inherit<UIPanel>();
    f("bg", &PopupFade::bg);
}

ENGINE_REGISTER(PopupFade);
