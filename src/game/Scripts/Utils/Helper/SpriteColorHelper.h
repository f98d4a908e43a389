#pragma once
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

// Fades a flat picture in the world (a renderer's own material colour) to an alpha.
class SpriteColorHelper : public engine::Component {
public:
    float tweenAlphaEnd = 0;
    float tweenAlphaDuration = 0.3f;

    void TweenAlpha(engine::Renderer* sprite);
    static void Describe(engine::Fields<SpriteColorHelper>& f);
};
