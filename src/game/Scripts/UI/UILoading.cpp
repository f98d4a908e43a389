/*
 * Moves the loading bar and spares the window from redrawing a loading screen that has not visibly
 * changed. Progress starts or replaces the bar's tween; OnLateUpdate then compares the bar,
 * caption and background with the last drawn look. Only when they match and the overlay covers
 * everything is the previous frame kept.
 */
#include "Scripts/UI/UILoading.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/WindowSystem.h"

void UILoading::Progress(float p, float speed) {
    if (_move.IsActive() && _moveTarget == p && _moveSpeed == speed) return;
    // The tween below is given this object as its target, which is how this call finds and stops
    // the old move.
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

void UILoading::OnLateUpdate() {
    auto* windows = engine::Runtime::Current().FindSystem<engine::WindowSystem>();
    if (!windows || !root || !loadingBg || !progressBar) return;
    // A missing caption label counts as an empty caption, so it does not prevent keeping the
    // frame.
    Look now{progressBar->Value(), loadingLb ? loadingLb->Text() : std::string(), loadingBg->sprite};
    // Only a screen the overlay alone makes can be kept: its opaque background over everything,
    // nothing drawn after it.
    const engine::EventSystem* events = engine::EventSystem::Find();
    bool alone = events && loadingBg->IsActiveAndEnabled() && loadingBg->color.a >= 1;
    if (alone) {
        const std::vector<const engine::UiCanvas*> order = events->DrawOrder();
        // The last canvas in draw order is the topmost one, so the overlay must be at the end.
        alone = !order.empty() && order.back() == root.Get();
    }
    // The bar is drawn at least every kRedrawStep of its move, and where it stops.
    const bool barSame =
        now.value == _drawn.value || (_move.IsActive() && std::fabs(now.value - _drawn.value) < kRedrawStep);
    // With 0.500 drawn, a moving bar at 0.506 keeps the frame and one at 0.512 redraws; a bar that
    // stopped at 0.506 redraws too.
    if (alone && barSame && now.caption == _drawn.caption && now.background == _drawn.background) {
        windows->KeepLastFrame();
        return;
    }
    // Stored only on frames that are drawn, so small moves add up against the last picture until
    // they reach the step.
    _drawn = std::move(now);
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
