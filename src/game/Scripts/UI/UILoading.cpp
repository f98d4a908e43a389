#include "Scripts/UI/UILoading.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void UILoading::Progress(float p, float speed) {
    if (_move.IsActive() && _moveTarget == p && _moveSpeed == speed) return;
    engine::Tweens::Kill(this);
    _moveTarget = p;
    _moveSpeed = speed;
    if (!progressBar) return;
    _move = engine::Tweens::To(
        progressBar.Get(), [](engine::UiSlider& s) { return s.Value(); },
        [](engine::UiSlider& s, float v) { s.SetValue(v); }, p, speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetTarget(this);
}

void UILoading::Write(const std::string& text) {
    if (loadingLb) loadingLb->SetText(text);
}

void UILoading::ChangeLoadingBackground(const std::string& sprite) {
    if (loadingBg) loadingBg->sprite = sprite;
}

void UILoading::Describe(engine::Fields<UILoading>& f) {
    f("loadingBg", &UILoading::loadingBg)("loadingLb", &UILoading::loadingLb);
    f("progressBar", &UILoading::progressBar)("root", &UILoading::root);
}

ENGINE_REGISTER(UILoading);
