/*
 * Builds one tween sequence on a cover image, with the caller's callbacks placed between the
 * fades.
 */
#include "Scripts/UI/Panels/CoverFade.h"

engine::Sequence PlayCoverFade(engine::UiImage* cover, const char* id, CoverFadeSteps steps) {
    // The old sequence goes first, or it would keep changing the colour set on the next line.
    engine::Tweens::KillById(id);
    if (cover) cover->SetColor({0, 0, 0, 0});
    const auto fadeTo = [cover](engine::Sequence& s, float alpha, float seconds) {
        if (cover) {
            s.Append(engine::Tweens::ToAlpha(cover, &engine::UiImage::color, alpha, seconds));
        } else {
            s.AppendInterval(seconds);
        }
    };
    const auto call = [](engine::Sequence& s, std::function<void()> fn) {
        s.AppendCallback([fn = std::move(fn)] {
            // An empty std::function throws when called, so a step left unset is skipped.
            if (fn) fn();
        });
    };
    engine::Sequence fade = engine::Tweens::NewSequence();
    // With the default times atBlack and beforeClear both run at 1 s, in that order, and atEnd at
    // 2 s.
    if (steps.delay > 0) fade.AppendInterval(steps.delay);
    fadeTo(fade, 1.0f, steps.fadeIn);
    call(fade, std::move(steps.atBlack));
    fade.AppendInterval(steps.hold);
    call(fade, std::move(steps.beforeClear));
    fadeTo(fade, 0.0f, steps.fadeOut);
    call(fade, std::move(steps.atEnd));
    fade.SetId(id);
    return fade;
}
