/*
 * Tweens the alpha of a renderer's material colour from its present value to tweenAlphaEnd;
 * without a renderer or material nothing happens.
 */
#include "Scripts/Utils/Helper/SpriteColorHelper.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

void SpriteColorHelper::TweenAlpha(engine::Renderer* sprite) {
    if (!sprite || !sprite->GetMaterial()) return;
    // The fade is filed under the renderer, so a new call replaces the running one instead of
    // competing with it.
    engine::Tweens::Kill(sprite);
    engine::Tweens::ToAlpha(
        sprite, [](engine::Renderer& r) { return r.GetMaterial()->color; },
        [](engine::Renderer& r, engine::Color c) { r.GetMaterial()->color = c; }, tweenAlphaEnd, tweenAlphaDuration);
}

void SpriteColorHelper::Describe(engine::Fields<SpriteColorHelper>& f) {
    f("tweenAlphaEnd", &SpriteColorHelper::tweenAlphaEnd)("tweenAlphaDuration", &SpriteColorHelper::tweenAlphaDuration);
    f.Method("TweenAlpha", &SpriteColorHelper::TweenAlpha);
}

ENGINE_REGISTER(SpriteColorHelper);
